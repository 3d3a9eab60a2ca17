/*
 * Holds a count per item kind in memory and turns it into and out of the stored object. A gain
 * raises the count first, then sends the whole object through the context's writer.
 */
#include "tower/core/records/AddictionalInGameItemData.h"

#include <string>

#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

AddictionalInGameItemData::AddictionalInGameItemData() {
  for (ItemType t : kInGameItems) addictionalCount[t] = 0;
}

// Each entry replaces the count of its kind, and kinds not listed keep theirs.
void AddictionalInGameItemData::SetAddictionalInGameItemData(const Json& parsingData) {
  if (!parsingData.is_object()) return;
  for (const auto& [key, entry] : parsingData.items())
    addictionalCount[static_cast<ItemType>(TowerJson::Int(entry, "itemType"))] = TowerJson::Int(entry, "count");
}

AddictionalInGameItemData::Json AddictionalInGameItemData::ToJson(const std::map<ItemType, int>& counts) {
  Json doc = Json::object();
  // Kind 2 with count 3 becomes "ai2": {"itemType": 2, "count": 3}.
  for (const auto& [type, count] : counts) {
    const int t = static_cast<int>(type);
    doc["ai" + std::to_string(t)] = Json{{"itemType", t}, {"count", count}};
  }
  return doc;
}

void AddictionalInGameItemData::UpdateAddictionalCount(ItemType itemType, Callback callback, bool isSave) {
  ++addictionalCount[itemType];
  TowerWriter::To(WriterOf(context), Json{{VarList::BackendDBAddInGameItemsPath(), ToJson()}}, std::move(callback),
                  isSave);
}

}  // namespace brisora
