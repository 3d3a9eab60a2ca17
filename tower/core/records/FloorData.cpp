/*
 * Converts a floor to and from its stored form and finds rooms by side. Lookups go through
 * GetRoomIndex, which compares sides only and yields -1 when there is no match.
 */
#include "tower/core/records/FloorData.h"

#include "tower/core/records/TowerJson.h"

namespace brisora {

FloorData FloorData::FromJson(const Json& floor) {
  FloorData f(TowerJson::Int(floor, "floorNumber"));
  const Json& rooms = TowerJson::Member(floor, "roomInfo");
  if (rooms.is_object())
    for (const auto& [key, room] : rooms.items()) f.roomInfo.push_back(RoomData::FromJson(room));
  return f;
}

int FloorData::GetRoomIndex(int gridX) const {
  for (size_t i = 0; i < roomInfo.size(); ++i)
    if (roomInfo[i].Side() == gridX) return static_cast<int>(i);
  return -1;
}

const RoomData* FloorData::GetRoomData(int gridX, int /*gridY*/) const {
  const int i = GetRoomIndex(gridX);
  // The pointer leads into roomInfo, so adding a room through SetRoomData may invalidate it.
  return i < 0 ? nullptr : &roomInfo[i];
}

void FloorData::SetRoomData(const RoomData& room) {
  // A room on an occupied side is replaced in place, which preserves creation order and keeps one
  // room per side.
  const int i = GetRoomIndex(room.Side());
  if (i < 0)
    roomInfo.push_back(room);
  else
    roomInfo[i] = room;
}

FloorData::Json FloorData::ToJson() const {
  Json rooms = Json::object();
  for (const auto& room : roomInfo) rooms["r" + std::to_string(room.Side())] = room.ToJson();
  return Json{{"floorNumber", floorNumber}, {"roomInfo", std::move(rooms)}};
}

}  // namespace brisora
