#pragma once
// One floor of the tower: its number and its rooms in creation order (at most one per side).
// Stored as {"floorNumber", "roomInfo": {"r<side>": room, ...}}.

#include <vector>

#include "platform/data/Json.h"
#include "tower/core/records/RoomData.h"

namespace brisora {

struct FloorData {
  using Json = platform::data::OrderedJson;

  int floorNumber = 0;
  std::vector<RoomData> roomInfo;

  FloorData() = default;
  explicit FloorData(int number) : floorNumber(number) {}
  static FloorData FromJson(const Json& floor);

  int GetRoomIndex(int gridX) const;
  const RoomData* GetRoomData(int gridX, int gridY) const;
  void SetRoomData(const RoomData& room);
  Json ToJson() const;
};

}  // namespace brisora
