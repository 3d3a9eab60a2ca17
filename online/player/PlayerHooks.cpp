/*
 * Keeps one set of hooks per App; Install replaces the whole set, and before it Current returns
 * empty hooks.
 */
#include "online/player/PlayerHooks.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Installed : platform::Service {
  PlayerHooks hooks;
};
Installed& Hooks() { return platform::App::Current().services().GetOrCreate<Installed>(); }
}  // namespace

void PlayerHooks::Install(PlayerHooks hooks) { Hooks().hooks = std::move(hooks); }

const PlayerHooks& PlayerHooks::Current() { return Hooks().hooks; }

}  // namespace brisora
