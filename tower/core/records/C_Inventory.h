#pragma once
// The tower player's furniture: counts owned, and counts owned but not placed in any room (an id
// is absent when that count is below 1). Loading caps each count at the item's maxHaveAmount.
// Stored as {"i<id>": {"itemId", "itemCount"}}.

#include <functional>
#include <map>

#include "platform/data/Json.h"

namespace brisora {

class TowerData;
struct TowerRecordContext;

class C_Inventory {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;

  std::map<int, int> haveItemCount;
  std::map<int, int> availableItemCount;
  TowerRecordContext* context = nullptr;

  void SetInventory(const Json& parsingData, const TowerData& tower);
  void UpdateAvailableItemCount(int itemId, int changeCount);
  void UpdateAvailableItemCount(std::map<int, int> counts) { availableItemCount = std::move(counts); }
  int Owned(int itemId) const;
  // Owned + changeCount (capped), in memory and in the document; the unplaced count follows.
  void UpdateInventory(int itemId, int changeCount, Callback callback = {}, bool isSave = true);
  Json ToJson() const;

 private:
  int Capped(int itemId, int count) const;
};

}  // namespace brisora
