/*
 * Steps one App by a fixed 1/60 s until a stop, a quit or a limit. These are checked before each
 * frame, so a limit of 0 frames runs none; a negative limit means no limit. Pacing changes only
 * how long the thread sleeps, not the delta.
 */
#include "platform/core/MainLoop.h"

#include <chrono>
#include <thread>

namespace platform {

bool MainLoop::LimitReached(int frames) const {
  if (options_.frames >= 0 && frames >= options_.frames) return true;
  if (options_.seconds >= 0 &&
      static_cast<double>(app_.clock().unscaledTimeUs()) / 1e6 >= options_.seconds - 1e-9)
    return true;
  return false;
}

int MainLoop::Run() {
  using clock = std::chrono::steady_clock;
  const bool paced = !options_.headless || options_.realtime;
  auto next = clock::now();
  int frames = 0;
  while (!stop_ && !app_.quitRequested() && !LimitReached(frames)) {
    app_.Step(kFrameSeconds);
    ++frames;
    if (paced) {
      const auto frameDuration = std::chrono::duration_cast<clock::duration>(
          std::chrono::duration<double>(1.0 / app_.targetFrameRate()));
      next += frameDuration;
      // At 60 frames a second, a lag of up to about 167 ms is made up by running frames without
      // sleep.
      const auto now = clock::now();
      if (next > now) std::this_thread::sleep_until(next);
      else if (now - next > frameDuration * 10) next = now;  // fell behind: do not rush to catch up
    }
  }
  return frames;
}

}  // namespace platform
