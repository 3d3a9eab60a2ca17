/*
 * Deals today's offer codes from the user's inventory to a fixed pool of buttons. An ordinary
 * category reads its own run of ADS_ITEM_COUNT codes and keeps their positions, while the
 * accessory view packs the nonzero codes from the first accessory run onward. Both paths end in
 * Give, which fills a button or hides it.
 */
#include "avatar/custom/CharacterAdsPartButtonContainer.h"

#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/custom/CharacterAdsPartButton.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "avatar/items/ItemAdsInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
const std::vector<int>* Offers() {
  User* user = User::Instance();
  return user && user->itemAdsInventory ? &user->itemAdsInventory->DailyAdsItemData().dailyAdsItems : nullptr;
}
}  // namespace

void CharacterAdsPartButtonContainer::Give(size_t button, int code) {
  CharacterAdsPartButton* b = button < characterAdsPartButton.size() ? characterAdsPartButton[button].get() : nullptr;
  if (!b) return;
  const ItemData* data = code != 0 ? ItemDataContainer::GetItemData(code) : nullptr;
  if (!data) {
    b->gameObject()->SetActive(false);
    return;
  }
  b->SetItem(*data);
}

void CharacterAdsPartButtonContainer::SetAdsPartButton(CharacterPartType type, int empCount) {
  if (type == CharacterPartType::SKIN) return;
  // Done before the accessory branch, so both layouts get their padding; an empCount of 3 shows
  // cells 0 to 2 and hides the rest.
  for (size_t i = 0; i < empButtons.size(); ++i)
    if (platform::GameObject* empty = empButtons[i].get()) empty->SetActive(static_cast<int>(i) < empCount);
  if (CharacterPartButtonContainer::IsAcc(type)) {
    ActiveAccButton();
    return;
  }
  const std::vector<int>* offers = Offers();
  const int start = DailyAdsItemData::GetDailyItemStartIndex(type);
  for (int i = 0; i < ItemAdsInventory::ADS_ITEM_COUNT; ++i) {
    const size_t at = static_cast<size_t>(start + i);
    // Give is called even when there are no offers, because code 0 is what hides a button still
    // showing the previous category.
    Give(static_cast<size_t>(i), offers && at < offers->size() ? (*offers)[at] : 0);
  }
}

void CharacterAdsPartButtonContainer::ActiveAccButton() {
  const std::vector<int>* offers = Offers();
  size_t filled = 0;
  const size_t start = static_cast<size_t>((kFirstAcc - 1) * ItemAdsInventory::ADS_ITEM_COUNT);
  // Zero codes take no button, so 0, 7, 0, 9 go to buttons 0 and 1. A code without item data does
  // use up its button, which Give hides.
  for (size_t at = start; offers && at < offers->size() && filled < characterAdsPartButton.size(); ++at)
    if ((*offers)[at] != 0) Give(filled++, (*offers)[at]);
  for (; filled < characterAdsPartButton.size(); ++filled) Give(filled, 0);
}

bool CharacterAdsPartButtonContainer::GetHasItem(int itemCode) const {
  for (const auto& b : characterAdsPartButton)
    if (b && b->CurrentData().itemCode == itemCode) return true;
  return false;
}

}  // namespace brisora
