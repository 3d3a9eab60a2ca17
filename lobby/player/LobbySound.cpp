/*
 * Plays the lobby's click and popup sounds as effects through SoundManager, and stays silent while
 * there is no instance.
 */
#include "lobby/player/LobbySound.h"

#include "app/sound/SoundManager.h"

namespace brisora {

void LobbySound::Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
}

void LobbySound::PopUp() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::PopUp, SoundType::EFFECT);
}

}  // namespace brisora
