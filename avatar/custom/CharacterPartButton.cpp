/*
 * Shows one wearable item in the part picker and puts it on or takes it off the avatar when
 * tapped. SetButton, the default or part mode, the selection and the counts are set from outside,
 * and ApplyPart reads that state to decide what a tap does. Changes go to both the front and the
 * side rig so the two views match. The selection mark is not changed by the tap itself; that is
 * left to Select and DisSelect.
 */
#include "avatar/custom/CharacterPartButton.h"

#include <string>

#include "app/sound/SoundManager.h"
#include "avatar/rig/Character.h"
#include "records/avatar/CharacterData.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemIconCache.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "records/online/NewItemData.h"
#include "avatar/items/NewItemIcon.h"
#include "avatar/pose/PoseAnimManager.h"

namespace brisora {

namespace {

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

CharacterDirection* Avatar() {
  CustomManager* manager = CustomManager::Instance();
  return manager && manager->customCharacter ? manager->customCharacter->CharacterDirection() : nullptr;
}

template <class F>
void OnBothRigs(F&& f) {
  // Without a custom character nothing is applied, and a missing rig is skipped without stopping
  // the other.
  CharacterDirection* avatar = Avatar();
  if (!avatar) return;
  if (auto* front = avatar->FrontCharacter()) f(*front);
  if (auto* side = avatar->SideCharacter()) f(*side);
}

}  // namespace

void CharacterPartButton::Awake() {
  if (partButton) tap_ = partButton->onClick.Subscribe(this, [this] { ApplyPart(); });
}

void CharacterPartButton::SetButton(CharacterPartType type, int code) {
  characterPartType = type;
  itemCode = code;
  if (newItemIcon) newItemIcon->SetIconAppearRange(code, code);
  if (buttonImage) {
    auto icon = ItemIconCache::GetPartsIcon(code, type);
    // The colour is chosen before the icon is moved into set_sprite, since the pointer can't be
    // tested afterwards. A missing icon makes the image transparent instead of a blank white
    // square.
    buttonImage->set_color(icon ? platform::Color::White() : platform::Color(1, 1, 1, 0));
    buttonImage->set_sprite(std::move(icon));
  }
  SetStar(code);
}

void CharacterPartButton::SetStar(int code) {
  // Hidden first, so the early returns below can't leave the tag of an earlier item showing.
  Show(particleTagImage.get(), false);
  const ItemData* row = ItemDataContainer::GetItemData(code);
  if (!row) {
    if (starImage) starImage->set_color(platform::Color(1, 1, 1, 0));
    return;
  }
  const int r = row->rarity;
  if (r < 1 || r > static_cast<int>(starSprites.size())) return;
  if (starImage) {
    // Rarity counts from 1 and the sprites from 0, so rarity 3 uses starSprites[2]. Rarity 1 gets
    // its sprite too but is kept transparent.
    starImage->set_sprite(starSprites[r - 1]);
    starImage->set_color(r > 1 ? platform::Color::White() : platform::Color(1, 1, 1, 0));
  }
  Show(particleTagImage.get(), !row->particleName.empty());
}

void CharacterPartButton::SetDefaultButton() {
  isDefaultButton = true;
  Show(countText.get(), false);
  Show(infiniteImage.get(), true);
  if (noneItemMovementButton) noneItemMovementButton->SetActive(false);
  if (partButton) partButton->set_interactable(true);
}

void CharacterPartButton::SetPartButton() {
  isDefaultButton = false;
  Show(countText.get(), true);
  Show(infiniteImage.get(), false);
}

// Reads isSelecting and isDefaultButton, so those must be set before this call; Select and
// DisSelect do not refresh the result. With 0 of 3 left the text is "0/3": an unselected part
// button is disabled and noneItemMovementButton becomes active, while a selected one stays
// tappable so it can be taken off.
void CharacterPartButton::SetItemCount(int maxCount, int leftCount) {
  maxItemCount = maxCount;
  leftItemCount = leftCount;
  const bool usable = leftCount > 0 || isSelecting;
  if (noneItemMovementButton) noneItemMovementButton->SetActive(!usable && !isDefaultButton);
  if (countText) {
    countText->set_color(usable ? NORMAL_TEXT_COLOR : NONE_ITEM_TEXT_COLOR);
    countText->set_text(std::to_string(leftCount) + "/" + std::to_string(maxCount));  // "{0}/{1}"
  }
  if (partButton) partButton->set_interactable(usable || isDefaultButton);
}

void CharacterPartButton::Select() {
  isSelecting = true;
  Show(selectImage.get(), true);
}

void CharacterPartButton::DisSelect() {
  isSelecting = false;
  Show(selectImage.get(), false);
}

// Taking off means applying the base code of the part type. A hand accessory needs its side as
// well, which comes from the catalogue suffix: RIGHT or LEFT picks the hand, and another suffix
// changes nothing. With no catalogue row the general path below is used.
void CharacterPartButton::TakeOff() {
  const int base = CharacterSpriteContainer::GetPartCode(characterPartType);
  if (characterPartType == CharacterPartType::ACCESSORY_HAND) {
    if (auto suffix = ItemPartDataContainer::GetHandSuffix(itemCode)) {
      if (*suffix != "RIGHT" && *suffix != "LEFT") return;
      const bool isRight = *suffix == "RIGHT";
      OnBothRigs([&](CharacterCody::Character& rig) { rig.SetAccHand(base, isRight); });
      return;
    }
  }
  OnBothRigs([&](CharacterCody::Character& rig) { rig.SetPartItem(characterPartType, base); });
}

void CharacterPartButton::ApplyPart() {
  Show(newItemIcon.get(), false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Lobby_ItemMount, SoundType::EFFECT);
  // The new-item mark is removed before the checks below, so even a tap that can't put the item on
  // clears it.
  NewItemData::RemoveNewItem(itemCode);
  // The clear button stands for no single part, so it resets the accessories whatever the
  // selection or count, and returns without playing the pose.
  if (itemCode == CharacterData::ACC_CLEAR_CODE) {
    OnBothRigs([](CharacterCody::Character& rig) { rig.SetAccDefault(); });
    return;
  }
  if (isSelecting) {
    TakeOff();
  } else {
    // The count matters only when putting an item on; the last copy, already worn, shows 0 left
    // and must still come off through the branch above.
    if (!isDefaultButton && leftItemCount < 1) return;
    OnBothRigs([this](CharacterCody::Character& rig) { rig.SetPartItem(characterPartType, itemCode); });
  }
  // Reached after both putting on and taking off, so either change plays the pose animation.
  CustomManager* manager = CustomManager::Instance();
  if (manager && manager->customCharacter)
    if (PoseAnimManager* pose = manager->customCharacter->PoseAnimManager()) pose->PlayPoseAnim();
}

}  // namespace brisora
