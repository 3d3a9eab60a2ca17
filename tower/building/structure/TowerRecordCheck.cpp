/*
 * Walks the floors of a tower record in order, then the rooms of each, and gives back the text of
 * the first rule broken, logging it as a warning; an empty text means no rule was broken.
 */
#include "tower/building/structure/TowerRecordCheck.h"

#include "platform/core/Log.h"

namespace brisora {

namespace {

std::string Check(const TowerData& tower) {
  for (size_t f = 0; f < tower.floorInfo.size(); ++f) {
    const FloorData& floor = tower.floorInfo[f];
    if (floor.floorNumber != static_cast<int>(f)) return "floor " + std::to_string(floor.floorNumber) + " out of place";
    bool seen[4] = {};
    for (const RoomData& room : floor.roomInfo) {
      const std::string at = " in floor " + std::to_string(f);
      const int type = static_cast<int>(room.wallType);
      if (type < 0 || type >= kWallTypeCount) return "unknown wall type " + std::to_string(type) + at;
      if (room.Side() < 0 || room.Side() > 3) return "side " + std::to_string(room.Side()) + at;
      if (room.Floor() != static_cast<int>(f)) return "a room of floor " + std::to_string(room.Floor()) + at;
      // The side was checked to lie in 0..3 above, which keeps this index inside seen[4]; seen
      // starts afresh for each floor.
      if (seen[room.Side()]) return "side " + std::to_string(room.Side()) + " twice" + at;
      seen[room.Side()] = true;
    }
  }
  return {};
}

}  // namespace

std::string TowerRecordCheck::Refusal(const TowerData& tower) {
  std::string why = Check(tower);
  if (!why.empty()) platform::Log::Warning("tower record refused: " + why);
  return why;
}

}  // namespace brisora
