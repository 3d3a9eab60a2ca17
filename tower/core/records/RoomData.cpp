/*
 * Converts a room and its furniture to and from JSON, keeping the furniture in list order. If
 * itemInfo is not an array, the room is read without furniture.
 */
#include "tower/core/records/RoomData.h"

#include "tower/core/records/TowerJson.h"

namespace brisora {

RoomData RoomData::FromJson(const Json& room) {
  RoomData r(TowerJson::Int(room, "gridX"), TowerJson::Int(room, "gridY"),
             static_cast<WallType>(TowerJson::Int(room, "wallType")));
  const Json& items = TowerJson::Member(room, "itemInfo");
  if (items.is_array())
    for (const Json& item : items) r.itemList.push_back(C_ItemDynamicInfo::FromJson(item));
  return r;
}

RoomData::Json RoomData::ToJson() const {
  Json items = Json::array();
  for (const auto& item : itemList) items.push_back(item.ToJson());
  // The cell is held as floats, so Side and Floor turn it back into whole numbers for storage.
  return Json{{"gridX", Side()}, {"gridY", Floor()}, {"wallType", static_cast<int>(wallType)},
              {"itemInfo", std::move(items)}};
}

}  // namespace brisora
