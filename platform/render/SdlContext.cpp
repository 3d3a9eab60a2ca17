/*
 * Starts SDL's video and event subsystems, and SDL_ttf, through one shared helper that keeps each
 * outcome for later callers.
 */
#include "platform/render/SdlContext.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <mutex>
#include <string>

namespace platform::render {

namespace {

struct Once {
  std::mutex mutex;
  bool done = false;
  std::string error;
};

template <class Fn>
data::Status RunOnce(Once& once, Fn&& init) {
  // Held while init runs, so a concurrent first caller waits for the outcome.
  std::lock_guard<std::mutex> lock(once.mutex);
  if (!once.done) {
    // Empty means success. A failure is kept too: later calls return the same message without
    // trying again.
    once.error = init();
    once.done = true;
  }
  if (once.error.empty()) return data::Status::Ok();
  return data::Status::Fail(once.error);
}

}  // namespace

data::Status SdlContext::EnsureVideo() {
  static Once once;
  return RunOnce(once, []() -> std::string {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      return std::string("SDL video init failed: ") + SDL_GetError();
    return {};
  });
}

data::Status SdlContext::EnsureTtf() {
  static Once once;
  return RunOnce(once, []() -> std::string {
    if (TTF_Init() != 0) return std::string("SDL_ttf init failed: ") + TTF_GetError();
    return {};
  });
}

}  // namespace platform::render
