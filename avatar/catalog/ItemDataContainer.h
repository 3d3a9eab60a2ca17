#pragma once
// The item catalogue ("Item/ItemData", rows in the list wrapper), loaded once per App on the first
// look-up and never changed afterwards. List look-ups keep catalogue order and return pointers to
// the shared rows, which stay valid for the life of the App; read them only.
// A missing or unreadable resource is logged as an error and gives an empty catalogue; a row whose
// itemType names no part type is logged and matches no type look-up.

#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class ItemDataContainer {
 public:
  static constexpr const char* kResource = "Item/ItemData";

  static void Init();
  static bool IsInit();
  static const std::vector<ItemData>& ItemDataList();
  // The first row of `code`, or null.
  static const ItemData* GetItemData(int code);
  static std::vector<const ItemData*> GetCustomizingSceneDisplayItemData(CharacterPartType type);
  static std::vector<const ItemData*> GetTargetRarityItemData(int rarity);
  static std::vector<const ItemData*> GetDailyDealItem();
};

}  // namespace brisora
