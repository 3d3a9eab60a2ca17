/*
 * Keeps two counts per furniture id: owned, which is stored, and unplaced, which is rebuilt on
 * load from the owned counts and the tower's rooms. Later changes go through UpdateInventory,
 * which caps the owned count, moves the unplaced count by the same real difference and writes that
 * one item's entry.
 */
#include "tower/core/records/C_Inventory.h"

#include <string>

#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/records/TowerData.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

namespace {

C_Inventory::Json Entry(int itemId, int count) { return C_Inventory::Json{{"itemId", itemId}, {"itemCount", count}}; }

}  // namespace

int C_Inventory::Capped(int itemId, int count) const {
  const TowerCatalog* catalog = context ? context->catalog : nullptr;
  const C_ItemStaticInfo* item = catalog ? catalog->Item(itemId) : nullptr;
  // Without a context, catalogue, known item or positive cap the count passes unchanged. With a
  // cap of 5, 7 becomes 5 and 3 stays 3.
  return item && item->maxHaveAmount > 0 && item->maxHaveAmount < count ? item->maxHaveAmount : count;
}

void C_Inventory::SetInventory(const Json& parsingData, const TowerData& tower) {
  haveItemCount.clear();
  availableItemCount.clear();
  if (parsingData.is_object())
    for (const auto& [key, entry] : parsingData.items()) {
      const int id = TowerJson::Int(entry, "itemId");
      haveItemCount[id] = Capped(id, TowerJson::Int(entry, "itemCount"));
    }
  if (TowerCatalog* catalog = context ? context->catalog : nullptr)
    for (const auto& [id, count] : haveItemCount) {
      const C_ItemStaticInfo* item = catalog->Item(id);
      if (item && item->buyType == BuyType::Gem && count >= item->maxHaveAmount)
        catalog->haveMaxCountGemFurnitureList.push_back(id);
    }
  // Owned counts must go in before placed items are taken out, because a decrease on an absent id
  // is discarded. Owning 3 with 2 placed gives 3, 2, then 1 unplaced; a third placed item removes
  // the entry.
  for (const auto& [id, count] : haveItemCount) UpdateAvailableItemCount(id, count);
  for (const auto& floor : tower.floorInfo)
    for (const auto& room : floor.roomInfo)
      for (const auto& item : room.itemList) UpdateAvailableItemCount(item.item_id, -1);
}

void C_Inventory::UpdateAvailableItemCount(int itemId, int changeCount) {
  auto it = availableItemCount.find(itemId);
  const int value = (it == availableItemCount.end() ? 0 : it->second) + changeCount;
  if (value < 1) {
    if (it != availableItemCount.end()) availableItemCount.erase(it);
    return;
  }
  availableItemCount[itemId] = value;
}

int C_Inventory::Owned(int itemId) const {
  auto it = haveItemCount.find(itemId);
  // Uses find rather than operator[], which would insert a zero entry that ToJson would then
  // store.
  return it == haveItemCount.end() ? 0 : it->second;
}

void C_Inventory::UpdateInventory(int itemId, int changeCount, Callback callback, bool isSave) {
  const int before = Owned(itemId);
  const int after = Capped(itemId, before + changeCount);
  haveItemCount[itemId] = after;
  // Passes on the change left after capping, not the one asked for: with a cap of 5, owning 4 and
  // adding 3 gives 5 owned and only 1 more unplaced.
  UpdateAvailableItemCount(itemId, after - before);
  TowerWriter::To(WriterOf(context), Json{{VarList::BackendDBInventoryPath() + "i" + std::to_string(itemId), Entry(itemId, after)}},
                  std::move(callback), isSave);
}

C_Inventory::Json C_Inventory::ToJson() const {
  Json doc = Json::object();
  for (const auto& [id, count] : haveItemCount) doc["i" + std::to_string(id)] = Entry(id, count);
  return doc;
}

}  // namespace brisora
