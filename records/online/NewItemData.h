#pragma once
// The item codes the player received and has not looked at yet, kept on the device under "NewItem"
// as the list wrapper ({"data":[codes]}), in marking order without duplicates. Read on first use,
// written after every change. State is per App.

#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace brisora {

class NewItemData {
 public:
  static constexpr std::string_view kLocalKey = "NewItem";

  static const std::vector<int>& NewItemList();
  // Raised after every change of the list (and after every removal request).
  static platform::Event<>& OnChangedInventoryEvent();
  static bool IsLoad();
  // Marks may be added while set (starts set).
  static bool IsCanAdd();
  static void SetCanAdd(bool canAdd);

  // Reads the stored list on the first call; an unreadable text is logged and gives an empty list.
  static void LoadData();
  static void AddNewItem(int itemCode);
  // Notifies and stores even when the code was not marked.
  static void RemoveNewItem(int itemCode);
  static bool HasNewItem();
  // Whether some marked code lies in [minRange, maxRange].
  static bool HasNewItem(int minRange, int maxRange);
  static void SaveData();
};

}  // namespace brisora
