/*
 * Lists one part category at a time in a fixed set of cells and keeps the chosen entry until
 * another choice or ClearChoice. Tabs call ShowItemList, SelectedItem records a choice, and the
 * manager receives it on completion. InitInventoryPanel has to run first, as it gives tabs and
 * cells their link to the panel.
 */
#include "world/social/InventoryPanel.h"

#include "avatar/items/ItemIconCache.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "world/social/CharacterItemButton.h"
#include "world/social/InventoryManager.h"
#include "world/social/ItemCategoryBtn.h"

namespace brisora {

void InventoryPanel::InitInventoryPanel(InventoryManager* m) {
  inventoryMgr = m;
  for (auto& tab : itemCategoryBtns)
    if (ItemCategoryBtn* t = tab.get()) t->inventoryPanel = this;
  for (auto& cell : characterItemButtons)
    if (CharacterItemButton* c = cell.get()) c->inventoryPanel = this;
}

void InventoryPanel::ShowItemList(CharacterPartType type) {
  // Our icons come in a prepared atlas: the picker waits for that atlas, not for an authoring pass
  // that only the icon-capture tool runs.
  if (type != CharacterPartType::SKIN && !ItemIconCache::IsCacheInit() && !ItemIconCache::CurrectAtlas()) {
    platform::Log::Error("Yet Loaded ItemIcon Cache!");
    return;
  }
  nowPart = type;
  // Hidden before the user is looked up, so without a user or an inventory the list is empty
  // instead of showing the last category.
  for (auto& cell : characterItemButtons)
    if (CharacterItemButton* c = cell.get()) c->gameObject()->SetActive(false);
  const User* user = User::Instance();
  if (!user || !user->itemInventory) return;
  const std::vector<ItemInventory::InventoryInfo> entries = user->itemInventory->GetInventroyInfo(type);
  for (size_t k = 0; k < entries.size() && k < characterItemButtons.size(); ++k) {
    CharacterItemButton* c = characterItemButtons[k].get();
    // An entry with 3 owned and 3 worn is skipped and its cell stays hidden as a gap, since the
    // cell index is also the entry index passed on.
    if (!c || entries[k].maxItemCount - entries[k].useItemCount <= 0) continue;
    c->gameObject()->SetActive(true);
    c->UpdateCharItemBtn(type, static_cast<int>(k), entries[k]);
  }
}

void InventoryPanel::SelectedItem(const ItemInventory::InventoryInfo& info) {
  // A copy, so the choice outlives the entries it came from when another category is listed.
  curInfo = info;
  if (platform::GameObject* thumb = imgItemThumbnail.get()) thumb->SetActive(true);
}

void InventoryPanel::ClearChoice() {
  curInfo.reset();
  if (platform::GameObject* thumb = imgItemThumbnail.get()) thumb->SetActive(false);
}

void InventoryPanel::OnClickedComplete() {
  if (InventoryManager* m = inventoryMgr.get()) m->CompleteSelectingItem(curInfo);
}

void InventoryPanel::OnClickedClose() {
  if (InventoryManager* m = inventoryMgr.get()) m->ClosePanel();
}

}  // namespace brisora
