/*
 * Fills the information box with the own avatar's name, the player count, the portrait and the
 * world's name. UpdatePanel reads these from the shared managers and skips a part whose source or
 * widget is missing, so that part keeps what it showed before. The portrait may come later,
 * through a capture that calls UpdatePicture again.
 */
#include "world/rooms/WorldInfoPanel.h"

#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "util/GachaFunction.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/rooms/RoomLabels.h"

namespace brisora {

void WorldInfoPanel::UpdatePanel() {
  const CharacterManager* characters = CharacterManager::Instance();
  const world::Character* own = characters ? characters->myCharacter.get() : nullptr;
  if (platform::ui::Label* label = txtNick.get(); label && own) label->set_text(own->worldCharInfo().charData.name);
  const RoomNetworkManager& rooms = RoomNetworkManager::Instance();
  if (platform::ui::Label* label = textWorldPlayerCount.get())
    label->set_text(RoomLabels::Count(rooms.GetCurRoomPlayerCount(), rooms.GetCurrentRoomMaxCount()));
  UpdatePicture();
  const User* user = User::Instance();
  if (platform::ui::Label* label = textWorldHashtagName.get(); label && user && user->worldData)
    label->set_text(RoomLabels::WorldName(user->worldData->Hashtag));
}

void WorldInfoPanel::UpdatePicture() {
  const User* user = User::Instance();
  platform::ui::Image* image = imgChar.get();
  if (!image || !user || !user->characterSlots) return;
  CharacterSlots& slots = *user->characterSlots;
  const auto& portraits = slots.CharacterProfileTextures();
  const auto at = static_cast<size_t>(slots.SelectSlot());
  // A negative slot number turns into a huge size_t and fails this bounds check, just like a slot
  // past the end.
  if (at < portraits.size() && portraits[at]) {
    image->set_sprite(GachaFunction::GetTexture2dToSprite(portraits[at]));
    return;
  }
  // No portraits yet (the player has not been through the slot list): render them in slot order.
  CharacterCaptureCamera* camera = portraitCamera.get();
  // A capture starts only when there are no portraits at all and none is running. If the list has
  // entries but the selected one is missing, the picture stays as it is, which also keeps the
  // finished capture from starting another over that gap.
  if (!camera || camera->IsRunning() || !portraits.empty()) return;
  // The weak reference lets the capture finish after the panel is gone; the callback then does
  // nothing.
  camera->InitCaptureAll([self = platform::Weak<WorldInfoPanel>(this)] {
    if (WorldInfoPanel* panel = self.get()) panel->UpdatePicture();
  }, CharacterCaptureCamera::kSlotSize, CharacterCaptureCamera::kSlotSize);
}

void WorldInfoPanel::OnClickedOpenWorldUserInfo() {
  if (onOpenUserInfo) onOpenUserInfo();
}

}  // namespace brisora
