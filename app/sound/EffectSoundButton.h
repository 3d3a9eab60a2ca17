#pragma once
// Plays an effect id when its object is tapped; silent while there is no sound service.

#include "app/sound/SoundName.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class EffectSoundButton : public platform::Behaviour<EffectSoundButton> {
 public:
  SoundName soundName = SoundName::Click;  // set in the scene

  // The tap on this object.
  void OnPointerClick();
};

}  // namespace brisora
