#pragma once
// Extra in-game items of the block puzzle the tower player holds, per item kind (all five start
// at 0). Stored as {"ai<type>": {"itemType", "count"}}.

#include <functional>
#include <map>

#include "platform/data/Json.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

struct TowerRecordContext;

class AddictionalInGameItemData {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;

  std::map<ItemType, int> addictionalCount;
  TowerRecordContext* context = nullptr;

  AddictionalInGameItemData();
  void SetAddictionalInGameItemData(const Json& parsingData);
  Json ToJson() const { return ToJson(addictionalCount); }
  static Json ToJson(const std::map<ItemType, int>& counts);
  // One more of `itemType`; the whole object is written.
  void UpdateAddictionalCount(ItemType itemType, Callback callback = {}, bool isSave = true);
};

}  // namespace brisora
