#pragma once
// A category tab of the item picker: lists its part category in the picker's panel.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class InventoryPanel;

class ItemCategoryBtn : public platform::Behaviour<ItemCategoryBtn> {
 public:
  platform::Weak<InventoryPanel> inventoryPanel;
  CharacterPartType characterPartType = CharacterPartType::HAIR_FRONT;  // set in the scene

  void OnClickedItemCategoryBtn();
};

}  // namespace brisora
