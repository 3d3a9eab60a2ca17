/*
 * Plays the room windows' sounds as effects through SoundManager, and stays silent when there is
 * no instance.
 */
#include "world/rooms/RoomSounds.h"

#include "app/sound/SoundManager.h"

namespace brisora {

void RoomSounds::Click() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
}

void RoomSounds::WorldPopUp() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::WorldPopUp, SoundType::EFFECT);
}

}  // namespace brisora
