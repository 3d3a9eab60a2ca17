/*
 * Asks the SoundManager, if there is one, for the in-game music at start.
 */
#include "minigames/threesort/screen/ArrangeBoxSoundControl.h"

#include "app/sound/SoundManager.h"

namespace brisora {

void ArrangeBoxSoundControl::Start() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::InGameBGM, SoundType::BGM);
}

}  // namespace brisora
