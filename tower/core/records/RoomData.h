#pragma once
// One room of the tower: its cell (x = side 0..3, y = floor, whole numbers), walls and furniture.
// Stored as {"gridX", "gridY", "wallType", "itemInfo": [item, ...]}.

#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"
#include "tower/core/records/C_ItemDynamicInfo.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

struct RoomData {
  using Json = platform::data::OrderedJson;

  platform::Vector2 grid{0, 0};
  std::vector<C_ItemDynamicInfo> itemList;
  WallType wallType = WallType::None;

  RoomData() = default;
  RoomData(int gridX, int gridY, WallType wall) : grid(float(gridX), float(gridY)), wallType(wall) {}
  RoomData(int gridX, int gridY, std::vector<C_ItemDynamicInfo> items, WallType wall)
      : grid(float(gridX), float(gridY)), itemList(std::move(items)), wallType(wall) {}
  static RoomData FromJson(const Json& room);

  int Side() const { return static_cast<int>(grid.x); }
  int Floor() const { return static_cast<int>(grid.y); }
  Json ToJson() const;
};

}  // namespace brisora
