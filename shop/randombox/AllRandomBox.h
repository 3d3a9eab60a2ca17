#pragma once
// What one random box gives: a number of items per rarity table, each item drawn uniformly among
// the catalogue's random-box items of the rolled rarity (two picks may be the same item).
// Yellow: 1-2 by the low table; ruby: 2 by the low table and 1 by the middle one (3 in all);
// diamond: 1-2 low, 1-2 middle, 1 high (3-5 in all).

#include <optional>
#include <string>
#include <vector>

#include "records/avatar/ItemData.h"
#include "records/shop/GachaBoxType.h"

namespace brisora {

class AllRandomBox {
 public:
  static constexpr int RARITY_COUNT = 5;

  // The rarity a roll r in [0, 100) gives on each table.
  static int LowRarity(int r);
  static int MiddleRarity(int r);
  static int HighRarity(int r);
  static int GetLowBoxRarity();
  static int GetMiddleBoxRarity();
  static int GetHighBoxRarity();

  // One item of that rarity; none when the catalogue has no random-box item of it.
  static std::optional<ItemData> GetItemToRarity(int rarity);
  // The items of one opened box, in table order; none for the gacha look or an unknown box.
  static std::vector<ItemData> GetItem(GachaBoxType type);
  // The count the box's popup announces ("1~2", "3", "3~5"); empty for other types.
  static std::string CountText(GachaBoxType type);
  // The analytics id of the box: 1 yellow, 2 ruby, 3 diamond, else 0.
  static int LogId(GachaBoxType type);
};

}  // namespace brisora
