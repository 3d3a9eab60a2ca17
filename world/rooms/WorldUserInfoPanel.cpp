/*
 * Rebuilds the player list from the character registry out of a pool of slots. A refresh hides
 * every slot, then takes them again one by one, first for the avatars and then for the free
 * places, and copies the template only when the pool has run out. Taps and face lookups of the
 * slots are relayed through this window's own callbacks.
 */
#include "world/rooms/WorldUserInfoPanel.h"

#include "world/rooms/RoomSounds.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/rooms/RoomLabels.h"
#include "world/rooms/RoomWindow.h"
#include "world/rooms/WorldInfoUserPanel.h"

namespace brisora {

bool WorldUserInfoPanel::IsOpen() const { return RoomWindow::IsOpen(rectTr.get()); }

void WorldUserInfoPanel::Open() { RoomWindow::Open(rectTr.get()); }

void WorldUserInfoPanel::Close() { RoomWindow::Close(rectTr.get()); }

void WorldUserInfoPanel::OnClickedClose() {
  RoomSounds::Click();
  Close();
}

void WorldUserInfoPanel::UpdatePanel(const std::string& code) {
  if (!IsOpen()) return;
  // TakeSlot knows a free slot by its being inactive, so all must be hidden first; otherwise the
  // slots of the last refresh would count as taken and the pool would grow each time.
  for (const auto& slot : worldInfoUserPanelList)
    if (slot) slot->gameObject()->SetActive(false);
  const CharacterManager* characters = CharacterManager::Instance();
  const world::Character* own = characters ? characters->myCharacter.get() : nullptr;
  int filled = 0;
  if (characters)
    for (const auto& [id, c] : characters->characterDic) {
      if (!c) continue;
      if (WorldInfoUserPanel* slot = TakeSlot()) slot->UpdateWorldInfoUserPanel(c.get(), c.get() == own);
      ++filled;
    }
  const RoomNetworkManager& rooms = RoomNetworkManager::Instance();
  // With 3 avatars and a limit of 8, i runs from 3 to 7 and adds five free places; when the
  // avatars reach the limit it adds none.
  for (int i = filled; i < rooms.GetCurrentRoomMaxCount(); ++i)
    if (WorldInfoUserPanel* slot = TakeSlot()) slot->UpdateWorldInfoUserPanel(nullptr, false);
  const User* user = User::Instance();
  if (auto* label = txtWolrdInfo.get(); label && user && user->worldData)
    label->set_text(RoomLabels::Title(user->worldData->Hashtag, code));
  if (auto* label = txtWolrdUserCount.get())
    label->set_text(RoomLabels::Count(rooms.GetCurRoomPlayerCount(), rooms.GetCurrentRoomMaxCount()));
}

// The first hidden slot of the pool, or a new one; shown.
WorldInfoUserPanel* WorldUserInfoPanel::TakeSlot() {
  WorldInfoUserPanel* slot = nullptr;
  // activeSelf looks at the slot's own flag, so a hidden parent does not make slots in use look
  // free.
  for (const auto& s : worldInfoUserPanelList)
    if (s && !s->gameObject()->activeSelf()) {
      slot = s.get();
      break;
    }
  if (!slot) slot = MakeSlot();
  if (slot) slot->gameObject()->SetActive(true);
  return slot;
}

WorldInfoUserPanel* WorldUserInfoPanel::MakeSlot() {
  WorldInfoUserPanel* templ = worldInfoUserPanel.get();
  if (!templ) return nullptr;
  platform::GameObject* copy = platform::Instantiate(*templ->gameObject(), worldUserInfoPanelParentTr.get());
  // The number is the pool size before the copy is added, so the first copy ends in 0.
  copy->set_name("worldInfoUserPanel" + std::to_string(worldInfoUserPanelList.size()));
  auto* slot = copy->GetComponent<WorldInfoUserPanel>();
  // The window's callback is read at the moment of the tap, so it may be set or replaced after the
  // slot was made.
  slot->onUserInfo = [this](world::Character& c) {
    if (onUserInfo) onUserInfo(c);
  };
  slot->faceOf = [this](const std::string& uid) { return faceOf ? faceOf(uid) : nullptr; };
  if (auto* button = copy->GetComponent<platform::ui::Button>()) button->onClick.Add(slot, [slot] { slot->OnClickedUserInfo(); });
  worldInfoUserPanelList.emplace_back(slot);
  return slot;
}

}  // namespace brisora
