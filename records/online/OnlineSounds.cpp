/*
 * Plays the click sound through a callback held per App. Click tests it first, since calling an
 * empty std::function throws.
 */
#include "records/online/OnlineSounds.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Player : platform::Service {
  std::function<void(std::string_view)> play;
};
Player& Current() { return platform::App::Current().services().GetOrCreate<Player>(); }
}  // namespace

void OnlineSounds::Install(std::function<void(std::string_view)> play) { Current().play = std::move(play); }

void OnlineSounds::Click() {
  if (Current().play) Current().play("Click");
}

}  // namespace brisora
