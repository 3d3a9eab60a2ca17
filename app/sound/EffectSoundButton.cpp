/*
 * Turns a tap into a request to the registered SoundManager, ignoring the event data.
 */
#include "app/sound/EffectSoundButton.h"

#include "app/sound/SoundManager.h"

namespace brisora {

void EffectSoundButton::OnPointerClick(platform::ui::PointerEventData&) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(soundName, SoundType::EFFECT);
}

}  // namespace brisora
