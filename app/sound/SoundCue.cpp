/*
 * Holds one function pointer in a service that is created on first use, and calls it for each cue
 * once it is set.
 */
#include "app/sound/SoundCue.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Player : platform::Service {
  SoundCue::PlayFn play = nullptr;
};
Player& Current() { return platform::App::Current().services().GetOrCreate<Player>(); }
}  // namespace

void SoundCue::Install(PlayFn play) { Current().play = play; }

void SoundCue::Play(SoundName name, SoundType type) {
  if (SoundCue::PlayFn play = Current().play) play(name, type);
}

}  // namespace brisora
