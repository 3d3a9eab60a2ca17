#pragma once
// The two gacha draws over a box's rows, on the current App's generator: the distinct-code draw
// (every distinct part of the box equally likely, what the boxes sell) and the row draw (every row
// equally likely, so a part listed twice comes twice as often). A box without rows, or a drawn code
// without a catalogue row, gives no item.

#include <vector>

#include "records/avatar/ItemData.h"

namespace brisora {

class GachaBox {
 public:
  static constexpr int kTenDraw = 10;

  const ItemData* GetResult(int gachaIndex) const;
  // Ten distinct-code draws in draw order (an item may repeat); the ones that gave no item are left out.
  std::vector<ItemData> GetResult10(int gachaIndex) const;
  const ItemData* GetRowResult(int gachaIndex) const;
};

}  // namespace brisora
