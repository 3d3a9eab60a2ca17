#pragma once
// The tower: its floors built from the player's TowerData and its quarter turns. A turn runs 0.7 s
// with an out-back ease along the shorter arc; a turn asked for during one is ignored. The side
// facing the player, nowShowGridX, wraps 3 -> 0 and 0 -> 3.

#include <map>
#include <memory>

#include "platform/scene3d/Node3D.h"
#include "tower/building/structure/TowerFloor.h"
#include "tower/core/records/TowerData.h"

namespace brisora {

class TowerStack {
 public:
  static constexpr float kTurnSeconds = 0.7f;

  explicit TowerStack(const FurnitureCatalog& catalog) : catalog_(&catalog) {}

  void Init(const TowerData& tower);
  TowerFloor& CreateFloor(const FloorData& floor);
  // A new room; with `isNewFloor` its floor is made first and CREATE_NEW_FLOOR is posted.
  void CreateRoom(const RoomData& room, bool isNewFloor);
  void UpdateRoom(const RoomData& room);
  TowerRoom* GetGridController(int gridX, int gridY);
  const std::map<int, std::unique_ptr<TowerFloor>>& floors() const { return floors_; }

  void Rotate(bool isClockDir);
  bool IsRotating() const { return rotating_; }
  int nowShowGridX() const { return nowShowGridX_; }
  float yaw() const { return yaw_; }
  void Tick(float dt);

  platform::scene3d::Node3D& node() { return node_; }
  const platform::scene3d::Node3D& node() const { return node_; }

 private:
  const FurnitureCatalog* catalog_;
  platform::scene3d::Node3D node_;
  std::map<int, std::unique_ptr<TowerFloor>> floors_;
  int nowShowGridX_ = 0;
  bool rotating_ = false;
  float yaw_ = 0, fromYaw_ = 0, toYaw_ = 0, turnTime_ = 0;
};

}  // namespace brisora
