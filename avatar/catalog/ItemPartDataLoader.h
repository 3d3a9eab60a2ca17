#pragma once
// The part catalogue of one part type, read from "CodyData/<TYPE>_data" when made. A missing or
// unreadable resource leaves the loader without rows: no items, no rows for any code.

#include <optional>
#include <string>
#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "records/avatar/ItemPartData.h"

namespace brisora {

class ItemPartDataLoader {
 public:
  // Reads the catalogue of `type` from the current App's resources.
  explicit ItemPartDataLoader(CharacterPartType type);

  // "CodyData/HAIR_FRONT_data"; empty for a value outside the enumeration.
  static std::string ResourcePath(CharacterPartType type);

  // The rows; null when the resource is missing.
  const std::vector<ItemPartData>* Datas() const { return datas ? &*datas : nullptr; }
  CharacterPartType NowPartType() const { return nowPartType; }

  // Items base + 1 .. base + N: N = GetMaxItemCode() - base, 0 without rows; computed once.
  int GetItemCount();
  // Base code without rows, else the larger of base + 1 and the largest row code.
  int GetMaxItemCode() const;
  // The rows of `itemCode` in file order.
  std::vector<const ItemPartData*> GetItemPartDatas(int itemCode) const;

 private:
  std::optional<std::vector<ItemPartData>> datas;
  CharacterPartType nowPartType;
  int itemCount = -1;
};

}  // namespace brisora
