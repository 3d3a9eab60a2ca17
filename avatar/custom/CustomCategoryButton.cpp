/*
 * Switches the part grid to this tab's category and shows a badge while that category has new
 * items. A tap first changes the grid and then raises OnButtonPressEvent, through which the tab
 * row moves its selection mark. The badge is recomputed on enabling and on each inventory change
 * while the tab is enabled.
 */
#include "avatar/custom/CustomCategoryButton.h"

#include "app/sound/SoundManager.h"
#include "app/widgets/UiSkin.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/custom/CustomManager.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "avatar/catalog/ItemPartDataLoader.h"
#include "records/online/NewItemData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brisora {

void CustomCategoryButton::Awake() {
  if (auto* button = GetComponent<platform::ui::Button>()) tap_ = button->onClick.Subscribe(this, [this] { ChangeCategory(); });
}

void CustomCategoryButton::OnEnable() {
  if (!newItemIcon) return;
  // The flag keeps repeated enabling from subscribing again; OnDisable clears it together with the
  // subscription.
  if (!isAddInitEvent) {
    newItems_ = NewItemData::OnChangedInventoryEvent().Subscribe(this, [this] { InitNewItem(); });
    isAddInitEvent = true;
  }
  // Changes made while the tab was disabled were not heard, so the badge is brought up to date
  // here.
  InitNewItem();
}

void CustomCategoryButton::OnDisable() {
  newItems_.Reset();
  isAddInitEvent = false;
}

void CustomCategoryButton::ChangeCategory() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
  if (CustomManager* manager = CustomManager::Instance(); manager && manager->characterPartButtonContainer)
    manager->characterPartButtonContainer->SetShowPart(characterPartType);
  // Raised even when there is no grid to switch, so the tab marks still follow the tap.
  OnButtonPressEvent.Invoke(characterPartType);
}

void CustomCategoryButton::ChangedScoll(CharacterPartType type) {
  const bool selected = type == characterPartType;
  if (selectImage) selectImage->SetActive(selected);
  if (auto* picture = GetComponent<platform::ui::Image>()) UiSkin::DressTab(picture, selected);
}

void CustomCategoryButton::InitNewItem() {
  if (!newItemIcon) return;
  // Skin colours are not inventory items, so this tab shows no badge.
  if (characterPartType == CharacterPartType::SKIN) {
    newItemIcon->SetActive(false);
    return;
  }
  if (CharacterPartButtonContainer::IsAcc(characterPartType)) SetAccItemIcon();
  else SetNewItemIcon();
}

// Asks about the codes from base to base + n, the range the grid lists from. Without a loader both
// bounds are the base code. The badge must exist, which InitNewItem checks beforehand.
void CustomCategoryButton::SetNewItemIcon() {
  const int base = CharacterSpriteContainer::GetPartCode(characterPartType);
  ItemPartDataLoader* loader = ItemPartDataContainer::GetLoader(characterPartType);
  const int n = loader ? loader->GetItemCount() : 0;
  newItemIcon->SetActive(NewItemData::HasNewItem(base, base + n));
}

// One badge stands for all accessory types, so a new item in any of them lights it.
void CustomCategoryButton::SetAccItemIcon() {
  bool any = false;
  for (int t = static_cast<int>(CharacterPartType::ACCESSORY_HEAD); t <= static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND); ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    ItemPartDataLoader* loader = ItemPartDataContainer::GetLoader(type);
    const int base = CharacterSpriteContainer::GetPartCode(type);
    // Once a new item is found, the remaining types are no longer queried.
    any = any || NewItemData::HasNewItem(base, loader ? loader->GetMaxItemCode() : base);
  }
  newItemIcon->SetActive(any);
}

}  // namespace brisora
