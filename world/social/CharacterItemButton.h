#pragma once
// One item cell of the picker: its category, position and owned entry. The picture is white, or
// for SKIN the palette colour of the cell's position; other categories show the entry's icon and
// "<left>/<owned>".

#include "avatar/items/ItemInventory.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterPartType.h"

namespace platform::ui {
class Image;
class Label;
class RawImage;
}  // namespace platform::ui

namespace brisora {

class InventoryPanel;

class CharacterItemButton : public platform::Behaviour<CharacterItemButton> {
 public:
  CharacterPartType curType = CharacterPartType::SKIN;
  int curIdx = 0;
  ItemInventory::InventoryInfo curInfo;
  platform::Weak<platform::ui::Image> imgItem;
  platform::Weak<platform::ui::RawImage> imgIcon;  // the entry's icon; none for SKIN
  platform::Weak<platform::ui::Label> txtItemCount;
  platform::Weak<InventoryPanel> inventoryPanel;

  void UpdateCharItemBtn(CharacterPartType type, int idx, const ItemInventory::InventoryInfo& info);
  void OnClickedItemBtn();
};

}  // namespace brisora
