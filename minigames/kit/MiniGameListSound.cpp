/*
 * Asks the sound manager for the lobby track on start, and stays silent without a manager.
 */
#include "minigames/kit/MiniGameListSound.h"

#include "app/sound/SoundManager.h"

namespace brisora {

void MiniGameListSound::Start() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::LobbyBGM, SoundType::BGM);
}

}  // namespace brisora
