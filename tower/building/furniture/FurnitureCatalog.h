#pragma once
// The building's furniture and model rooms read from resources "Tower/TowerFurniture": names,
// sizes in cells, layers, prices and colours, and for the store brand, currency, cap and puzzle
// effect. A bad entry is skipped with a log line.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/records/RoomData.h"

namespace brisora {

struct FurnitureEntry {
  C_ItemStaticInfo info;
  std::string name;
  platform::Color color;
};

struct ModelRoom {
  std::string name;
  WallType wallType = WallType::AllPossible;
  std::vector<C_ItemDynamicInfo> items;
  RoomData ToRoomData(int gridX, int gridY) const { return {gridX, gridY, items, wallType}; }
};

class FurnitureCatalog {
 public:
  static constexpr const char* kResource = "Tower/TowerFurniture";

  // From the resource; false (and an empty catalogue) when it is missing or malformed.
  bool Load();
  bool Parse(std::string_view text);

  const FurnitureEntry* Find(int id) const;
  const std::map<int, FurnitureEntry>& entries() const { return entries_; }
  const std::vector<ModelRoom>& modelRooms() const { return modelRooms_; }
  std::vector<C_ItemStaticInfo> StaticInfo() const;

 private:
  std::map<int, FurnitureEntry> entries_;
  std::vector<ModelRoom> modelRooms_;
};

}  // namespace brisora
