/*
 * Plays the click as an effect; without a SoundManager it does nothing.
 */
#include "game/settings/SettingClick.h"

#include "app/sound/SoundManager.h"

namespace brisora {

void PlaySettingClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
}

}  // namespace brisora
