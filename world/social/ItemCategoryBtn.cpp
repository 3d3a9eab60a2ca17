/*
 * Passes a tab press to the panel's ShowItemList; without a panel nothing happens.
 */
#include "world/social/ItemCategoryBtn.h"

#include "world/social/InventoryPanel.h"

namespace brisora {

void ItemCategoryBtn::OnClickedItemCategoryBtn() {
  if (InventoryPanel* p = inventoryPanel.get()) p->ShowItemList(characterPartType);
}

}  // namespace brisora
