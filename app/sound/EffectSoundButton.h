#pragma once
// Plays an effect id when its object is tapped (a click through the event system, beside any button
// on the same object); silent while there is no sound service.

#include "app/sound/SoundName.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/EventInterfaces.h"

namespace brisora {

class EffectSoundButton : public platform::Behaviour<EffectSoundButton>, public platform::ui::IPointerClickHandler {
 public:
  SoundName soundName = SoundName::Click;  // set in the scene

  void OnPointerClick(platform::ui::PointerEventData& e) override;
};

}  // namespace brisora
