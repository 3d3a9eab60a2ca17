#pragma once
// Asks for a sound by id without linking the sound manager and its audio mixer. The App's sound
// manager installs its player here when it wakes; until then a cue plays nothing.

#include "app/sound/SoundName.h"
#include "app/sound/SoundType.h"

namespace brisora {

class SoundCue {
 public:
  using PlayFn = void (*)(SoundName name, SoundType type);

  // Per App.
  static void Install(PlayFn play);
  static void Play(SoundName name, SoundType type);
};

}  // namespace brisora
