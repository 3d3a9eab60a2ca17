#pragma once
// The item picker's panel: category tabs and a fixed set of item cells. Listing a category hides
// every cell, then fills cell k for each owned entry k that has items left (owned minus worn > 0),
// so cells keep the entries' positions; other categories than SKIN wait for the item-icon cache.
// A chosen cell shows the thumbnail; the choice stays across categories.

#include <optional>
#include <vector>

#include "avatar/items/ItemInventory.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class CharacterItemButton;
class InventoryManager;
class ItemCategoryBtn;

class InventoryPanel : public platform::Behaviour<InventoryPanel> {
 public:
  platform::Weak<InventoryManager> inventoryMgr;
  std::vector<platform::Weak<ItemCategoryBtn>> itemCategoryBtns;    // set in the scene
  std::vector<platform::Weak<CharacterItemButton>> characterItemButtons;  // set in the scene
  CharacterPartType nowPart = CharacterPartType::HAIR_FRONT;
  std::optional<ItemInventory::InventoryInfo> curInfo;
  platform::Weak<platform::GameObject> imgItemThumbnail;

  void InitInventoryPanel(InventoryManager* m);
  void ShowItemList(CharacterPartType type);
  void SelectedItem(const ItemInventory::InventoryInfo& info);
  void ClearChoice();
  void OnClickedComplete();
  void OnClickedClose();
};

}  // namespace brisora
