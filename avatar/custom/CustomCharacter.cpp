/*
 * Dresses both rigs from the selected avatar slot and writes each front-rig change back into that
 * slot's entry. Init must run first: it subscribes to the changes, applies the outfit and records
 * it as the before-outfit. SetBeforeCharacterData can later put that record back into the slot.
 * The side rig is dressed alongside the front one but is not a source for the slot data.
 */
#include "avatar/custom/CustomCharacter.h"

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/custom/CustomManager.h"
#include "avatar/pose/PoseAnimManager.h"
#include "online/player/User.h"
#include "platform/render/Camera.h"

namespace brisora {

namespace {

CharacterSlots* Slots() {
  User* user = User::Instance();
  return user ? user->characterSlots : nullptr;
}

// The selected slot's list entry, null without slots.
CharacterData* SelectedEntry() {
  CharacterSlots* slots = Slots();
  if (!slots) return nullptr;
  auto& list = slots->CharacterPartsDataList();
  // The cast turns a negative slot number into a huge index, so the one bounds check below rejects
  // it too.
  const auto index = static_cast<size_t>(slots->SelectSlot());
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

void CustomCharacter::Init() {
  CustomManager* manager = CustomManager::Instance();
  // In the testing mode nothing is loaded from the slots and isInit stays false.
  if (manager && manager->IsTesting()) return;
  if (brisora::PoseAnimManager* pose = PoseAnimManager()) {
    pose->InitPosAnimMgr();
    pose->SetScene(Scene::CUSTOM);
  }
  brisora::CharacterDirection* avatar = CharacterDirection();
  if (!avatar || !avatar->FrontCharacter() || !avatar->SideCharacter()) return;
  avatar->Init();
  CharacterCody::Character& front = *avatar->FrontCharacter();
  codyChanged_ = front.OnCodyValueChagned.Subscribe(this, [this] { RestoreCharacterData(); });
  if (const CharacterData* entry = SelectedEntry()) {
    const CharacterData outfit(*entry);  // the front rig's event replaces the entry
    front.SetPartsData(outfit);
    avatar->SideCharacter()->SetPartsData(outfit);
  }
  // Taken after dressing, so it holds what the front rig really wears, also when there was no slot
  // entry to load.
  BeforeCharacterData(front.Data());
  isInit = true;
  PlaceAvatar();
}

// Puts the avatar at the world point behind a UI marker, so it follows the layout. Depth is set to
// 0 whatever the camera conversion returns.
void CustomCharacter::PlaceAvatar() {
  platform::render::Camera* cam = platform::render::Camera::main();
  brisora::CharacterDirection* avatar = CharacterDirection();
  if (!cam || !characterPositionUI || !avatar) return;
  const platform::Vector3 screen = characterPositionUI->gameObject()->transform().position();
  const platform::Vector3 world = cam->ScreenToWorldPoint(screen);
  avatar->gameObject()->transform().set_position({world.x, world.y, 0});
}

void CustomCharacter::Release() { codyChanged_.Reset(); }

void CustomCharacter::RestoreCharacterData() {
  brisora::CharacterDirection* avatar = CharacterDirection();
  CharacterData* entry = SelectedEntry();
  // Without a rig or a valid slot the entry is left as it is.
  if (avatar && avatar->FrontCharacter() && entry) *entry = CharacterData(avatar->FrontCharacter()->Data());
}

void CustomCharacter::SetBeforeCharacterData() {
  if (CharacterData* entry = SelectedEntry()) *entry = CharacterData(beforeCharacterData_);
}

// Requires both rigs, so they cannot end up in different outfits. Dressing the front rig also
// updates the slot entry through the change event, while the before-outfit stays untouched.
void CustomCharacter::ResetCharacterCody() {
  brisora::CharacterDirection* avatar = CharacterDirection();
  if (!avatar || !avatar->FrontCharacter() || !avatar->SideCharacter()) return;
  CharacterData fresh;
  fresh.heartCount = beforeCharacterData_.heartCount;
  avatar->FrontCharacter()->SetPartsData(fresh);
  avatar->SideCharacter()->SetPartsData(fresh);
}

}  // namespace brisora
