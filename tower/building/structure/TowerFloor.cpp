/*
 * Holds a floor's rooms by side and steps them together. The constructor raises the floor's node
 * by its number times the floor height, then creates a room for each record.
 */
#include "tower/building/structure/TowerFloor.h"

namespace brisora {

TowerFloor::TowerFloor(const platform::scene3d::Node3D* tower, const FurnitureCatalog& catalog, const FloorData& floor)
    : catalog_(&catalog), node_(tower), floorNumber_(floor.floorNumber) {
  node_.set_localPosition({0, kFloorHeight * floorNumber_, 0});
  for (const RoomData& room : floor.roomInfo) CreateRoom(room);
}

// A second record for the same side replaces the first room and destroys it, ending earlier
// references to it.
TowerRoom& TowerFloor::CreateRoom(const RoomData& room) {
  auto made = std::make_unique<TowerRoom>(&node_, *catalog_, false);
  made->Init(room, true);
  auto& slot = rooms_[room.Side()];
  slot = std::move(made);
  return *slot;
}

void TowerFloor::UpdateRoom(const RoomData& room) {
  if (TowerRoom* r = GetGridController(room.Side())) r->Init(room, true);
}

TowerRoom* TowerFloor::GetGridController(int gridX) {
  const auto it = rooms_.find(gridX);
  return it == rooms_.end() ? nullptr : it->second.get();
}

bool TowerFloor::Tick(float dt) {
  bool changed = false;
  // Uses |= because || would skip the remaining rooms' Tick after the first change.
  for (auto& [side, room] : rooms_) changed |= room->Tick(dt);
  return changed;
}

}  // namespace brisora
