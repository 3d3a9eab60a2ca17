/*
 * Fills a fixed pool of coin buttons by walking the item codes of the shown category and keeping
 * those that can be sold. One pool index runs through the whole pass: Offer advances it, across
 * several part types in the accessory view, and HideFrom switches off what is left. The
 * advertisement row is consulted to avoid offering an item twice, so it must be set for the
 * category before this row.
 */
#include "avatar/custom/CharacterCoinPartButtonContainer.h"

#include "app/popup/PopUpManager.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "avatar/catalog/ItemPartDataLoader.h"
#include "avatar/custom/CharacterAdsPartButtonContainer.h"
#include "avatar/custom/CharacterCoinPartButton.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "platform/core/GameObject.h"

namespace brisora {

void CharacterCoinPartButtonContainer::SetButton(CharacterPartType type) {
  if (type == CharacterPartType::SKIN) return;
  if (CharacterPartButtonContainer::IsAcc(type)) {
    ActiveAccButton();
    return;
  }
  size_t next = 0;
  Offer(type, next);
  HideFrom(next);
}

void CharacterCoinPartButtonContainer::ActiveAccButton() {
  size_t next = 0;
  for (int t = CharacterAdsPartButtonContainer::kFirstAcc; t < ItemPartDataContainer::kPartTypeCount; ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    if (CharacterPartButtonContainer::IsAcc(type)) Offer(type, next);
  }
  HideFrom(next);
}

void CharacterCoinPartButtonContainer::Offer(CharacterPartType type, size_t& next) {
  ItemPartDataLoader* loader = ItemPartDataContainer::GetLoader(type);
  const int base = CharacterSpriteContainer::GetPartCode(type), n = loader ? loader->GetItemCount() : 0;
  const CharacterAdsPartButtonContainer* ads = characterAdsPartButtonContainer.get();
  // With base 100 and an item count of 3, codes 100 to 103 are tried, the base code included. The
  // walk also stops once the pool is used up, so later items get no button.
  for (int k = 0; k <= n && next < characterCoinPartButtons.size(); ++k) {
    const int code = base + k;
    const ItemData* data = ItemDataContainer::GetItemData(code);
    if (!data || CharacterPartButtonContainer::OwnedCount(code) >= 1 ||
        !CharacterCoinPartButton::ForSale(data->customizingScenePrice) || (ads && ads->GetHasItem(code)))
      continue;
    // The index advances even if this slot's button is gone, which keeps HideFrom starting right
    // after the last slot used.
    if (CharacterCoinPartButton* b = characterCoinPartButtons[next++].get()) {
      b->gameObject()->SetActive(true);
      b->SetItem(*data);
    }
  }
}

void CharacterCoinPartButtonContainer::HideFrom(size_t next) {
  for (; next < characterCoinPartButtons.size(); ++next)
    if (CharacterCoinPartButton* b = characterCoinPartButtons[next].get()) b->gameObject()->SetActive(false);
}

// Also called from OnDestroy, so that a purchase question does not stay open once the row is gone.
void CharacterCoinPartButtonContainer::ClosePopup() { PopUpManager::ClosePopUp(PopUpType::YES_OR_NO); }

}  // namespace brisora
