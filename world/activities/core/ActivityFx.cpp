/*
 * Wraps app and room services in static calls that keep no state. Sound does nothing while there
 * is no SoundManager.
 */
#include "world/activities/core/ActivityFx.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomClient.h"

namespace brisora {

void ActivityFx::Sound(SoundName name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT);
}

void ActivityFx::Toast(std::string_view key) {
  PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage(key));
}

void ActivityFx::SaveOwnPosition(platform::Vector2 p) {
  platform::rooms::RoomClient::Instance().LocalPlayer().SetCustomProperties({{"CharPosX", p.x}, {"CharPosY", p.y}});
}

// An empty id returns 0 before the search, so it cannot match a player whose own id is empty.
// Callers read 0 as "not here", as ChairManager does to find abandoned seats.
int ActivityFx::ActorOf(const std::string& uId) {
  const platform::rooms::Room* room = platform::rooms::RoomClient::Instance().CurrentRoom();
  if (!room || uId.empty()) return 0;
  for (const platform::rooms::Player* p : room->players())
    if (p->userId() == uId) return p->actorNumber();
  return 0;
}

}  // namespace brisora
