#pragma once
// One floor of the tower: its node 15 units above the last and its rooms by side (0..3).

#include <map>
#include <memory>

#include "platform/scene3d/Node3D.h"
#include "tower/building/structure/TowerRoom.h"
#include "tower/core/records/FloorData.h"

namespace brisora {

class TowerFloor {
 public:
  static constexpr float kFloorHeight = 15;

  TowerFloor(const platform::scene3d::Node3D* tower, const FurnitureCatalog& catalog, const FloorData& floor);

  int floorNumber() const { return floorNumber_; }
  platform::scene3d::Node3D& node() { return node_; }
  const platform::scene3d::Node3D& node() const { return node_; }
  TowerRoom& CreateRoom(const RoomData& room);
  void UpdateRoom(const RoomData& room);
  bool IsExistGridX(int gridX) const { return rooms_.count(gridX) != 0; }
  TowerRoom* GetGridController(int gridX);
  const std::map<int, std::unique_ptr<TowerRoom>>& rooms() const { return rooms_; }
  bool projectorActive() const { return !rooms_.empty(); }
  bool Tick(float dt);  // true when a room changed

 private:
  const FurnitureCatalog* catalog_;
  platform::scene3d::Node3D node_;
  int floorNumber_;
  std::map<int, std::unique_ptr<TowerRoom>> rooms_;
};

}  // namespace brisora
