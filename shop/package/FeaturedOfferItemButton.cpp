/*
 * Holds a copy of one catalogue item, shows its icon and passes the item to the try-on when
 * tapped.
 */
#include "shop/package/FeaturedOfferItemButton.h"

#include "avatar/catalog/ItemDataContainer.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaShopItemPreview.h"

namespace brisora {

bool FeaturedOfferItemButton::SetItem(int itemCode) {
  const ItemData* row = ItemDataContainer::GetItemData(itemCode);
  if (!row) {
    // Forgets the earlier item, so a reused button cannot preview something that is no longer on
    // it.
    itemData.reset();
    return false;
  }
  itemData = *row;
  if (GachaItemIcon* icon = gachaItemIcon.get()) icon->SetIcon(row);
  return true;
}

void FeaturedOfferItemButton::OnClick() {
  GachaShopItemPreview* preview = targetCharacter.get();
  if (preview && itemData) preview->ShowPreview(*itemData);
}

void FeaturedOfferItemButton::RemapReferences(const platform::CloneMap& map) {
  gachaItemIcon = map.Map(gachaItemIcon.get());
  targetCharacter = map.Map(targetCharacter.get());
}

}  // namespace brisora
