#pragma once
// One piece of furniture in a room: its catalogue entry, pivot cell, direction (yaw 90 * d) and
// the box it fills in cell space.

#include "platform/core/Math.h"
#include "tower/building/furniture/FurnitureCatalog.h"
#include "tower/building/furniture/FurnitureFootprint.h"
#include "tower/building/grid/RoomGrid.h"
#include "tower/core/records/C_ItemDynamicInfo.h"
#include "tower/core/records/GridCollider.h"

namespace brisora {

class FurniturePiece {
 public:
  FurniturePiece(const FurnitureEntry& entry, platform::Vector3 grid, int direction = 0);
  static FurniturePiece FromStored(const FurnitureEntry& entry, const C_ItemDynamicInfo& stored);

  int id() const { return entry_->info.id; }
  const FurnitureEntry& entry() const { return *entry_; }
  platform::Vector3 size() const { return entry_->info.size; }
  bool isGround() const { return entry_->info.layer != ItemLayer::AerialFurniture; }
  bool isWallPiece() const { return !isGround(); }
  platform::Vector3 NowGrid() const { return nowGrid_; }
  void SetNowGrid(platform::Vector3 g);
  int nowDirection() const { return direction_; }
  const FurnitureFootprint& footprint() const { return footprint_; }
  const GridCollider& box() const { return box_; }
  float yaw() const { return 90.0f * direction_; }

  // A direction 0..3, or -1 for one step on; floor pieces are kept inside `room`.
  void SetNowDirection(int dir, const RoomGrid& room);
  // Snaps the piece to the cells under a world point of `room`: a floor piece onto the floor (a
  // floor covering always to the middle), a wall piece onto the wall nearer the point, turned
  // to face out of it. The piece may still not fit (a missing wall, another piece).
  void SetPos(platform::Vector3 world, const RoomGrid& room);
  bool isFullFloorItem() const;
  bool isFullWallItem() const;
  C_ItemDynamicInfo ToStored() const;

 private:
  void Refresh();
  void KeepInside(const RoomGrid& room);
  void SetFloorPos(platform::Vector3 cell, const RoomGrid& room);
  void SetWallPos(platform::Vector3 cell, const RoomGrid& room);

  const FurnitureEntry* entry_;
  platform::Vector3 nowGrid_;
  int direction_ = 0;
  FurnitureFootprint footprint_;
  GridCollider box_;
};

}  // namespace brisora
