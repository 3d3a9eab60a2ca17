/*
 * Keeps a piece's pivot, direction, footprint and box in step while it is placed, turned or
 * dragged. Changes to pivot or direction end in Refresh, which rebuilds the footprint and then the
 * box. SetPos turns a world point into a cell and hands it to the floor or wall variant, which
 * clamps it with the footprint and stores it through SetNowGrid. The piece only points at its
 * catalogue entry, so the catalogue must outlive it.
 */
#include "tower/building/furniture/FurniturePiece.h"

#include <algorithm>
#include <cmath>

namespace brisora {

namespace {

// Used to recognise full coverings; the clamping takes its count from the room instead.
constexpr float kGridCount = 15;

}  // namespace

FurniturePiece::FurniturePiece(const FurnitureEntry& entry, platform::Vector3 grid, int direction)
    : entry_(&entry), nowGrid_(grid), direction_(direction) {
  Refresh();
}

FurniturePiece FurniturePiece::FromStored(const FurnitureEntry& entry, const C_ItemDynamicInfo& s) {
  // Missing coordinates read as 0, so a record with only a cell loads in direction 0.
  const auto at = [&](size_t i) { return i < s.coordinates.size() ? s.coordinates[i] : 0.0f; };
  return FurniturePiece(entry, {at(0), at(1), at(2)}, static_cast<int>(at(3)));
}

void FurniturePiece::Refresh() {
  // The footprint comes first because BoxAt measures from it.
  footprint_ = FurnitureFootprint::For(size(), direction_);
  box_ = footprint_.BoxAt(nowGrid_, size(), isGround());
}

void FurniturePiece::SetNowGrid(platform::Vector3 g) {
  nowGrid_ = g;
  Refresh();
}

void FurniturePiece::SetNowDirection(int dir, const RoomGrid& room) {
  if (dir == direction_) return;
  // A step from 3 gives 4, which wraps to 0; a requested direction above 3 also becomes 0.
  const int a = dir < 0 ? direction_ + 1 : dir;
  direction_ = a < 4 ? a : 0;
  if (dir == -1 && size().x == 1 && size().z == 1) {
    // a one-cell piece turns about its own cell
    static constexpr float kStep[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    // The one-cell box changes sides of its pivot at each step, so the pivot moves to compensate.
    // From direction 0 at x = 4, z = 4 the box covers 4..5 on both axes; in direction 1 it lies
    // below the pivot in z, so z becomes 5 and the box still covers 4..5.
    nowGrid_ = {nowGrid_.x + kStep[direction_][0], 1, nowGrid_.z + kStep[direction_][1]};
  }
  Refresh();
  // Turning can swap the sides and push a floor piece over the edge. Wall pieces are placed by
  // SetWallPos, which itself calls this method.
  if (isGround()) KeepInside(room);
}

void FurniturePiece::KeepInside(const RoomGrid& room) {
  const float gc = static_cast<float>(room.gridCount());
  const float xmin = static_cast<float>(room.GetAxisMinGrid(Axis::X));
  const float zmin = static_cast<float>(room.GetAxisMinGrid(Axis::Z));
  platform::Vector3 p = nowGrid_;
  // With 15 cells and high.x = 2, a pivot at x = 14 has only 1 cell left and moves back to 13.
  if (p.x - footprint_.low.x < xmin) p.x = footprint_.low.x + xmin;
  else if (footprint_.high.x > gc - p.x) p.x = gc - footprint_.high.x;
  if (p.z - footprint_.low.z < zmin) p.z = footprint_.low.z + zmin;
  else if (footprint_.high.z > gc - p.z) p.z = gc - footprint_.high.z;
  p.y = 1;
  SetNowGrid(p);
}

bool FurniturePiece::isFullFloorItem() const {
  const platform::Vector3 s = size();
  return isGround() && s.x == kGridCount && s.y == 0 && s.z == kGridCount;
}

bool FurniturePiece::isFullWallItem() const {
  const platform::Vector3 s = size();
  return isWallPiece() && s.x == 0 && s.y == kGridCount && s.z == kGridCount;
}

void FurniturePiece::SetPos(platform::Vector3 world, const RoomGrid& room) {
  const platform::Vector3 o = room.GetGridPos({0, 0, 0});
  // A room with no measurable cell size gives 0 here, which sends every point to cell 0 instead of
  // dividing by zero.
  const float r = room.gridPosUnit() > 0 ? 1.0f / room.gridPosUnit() : 0.0f;
  const platform::Vector3 cell{std::nearbyint((world.x - o.x) * r), std::nearbyint((world.y - o.y) * r),
                               std::nearbyint((world.z - o.z) * r)};
  if (isGround()) SetFloorPos(cell, room);
  else SetWallPos(cell, room);
}

void FurniturePiece::SetFloorPos(platform::Vector3 c, const RoomGrid& room) {
  const float gc = static_cast<float>(room.gridCount());
  const float xmin = static_cast<float>(room.GetAxisMinGrid(Axis::X));
  const float zmin = static_cast<float>(room.GetAxisMinGrid(Axis::Z));
  float x = c.x < footprint_.low.x + xmin ? footprint_.low.x + xmin : std::min(c.x, gc - footprint_.high.x);
  float z = c.z < footprint_.low.z + zmin ? footprint_.low.z + zmin : std::min(c.z, gc - footprint_.high.z);
  // In direction 0 a 15-cell covering has low 7 and high 8, so a pivot at 7 spans 0..15.
  if (isFullFloorItem()) x = z = 7;
  SetNowGrid({x, static_cast<float>(room.GetAxisMinGrid(Axis::Y)), z});
}

void FurniturePiece::SetWallPos(platform::Vector3 c, const RoomGrid& room) {
  const float gc = static_cast<float>(room.gridCount());
  const float xmin = static_cast<float>(room.GetAxisMinGrid(Axis::X));
  const float ymin = static_cast<float>(room.GetAxisMinGrid(Axis::Y));
  const float zmin = static_cast<float>(room.GetAxisMinGrid(Axis::Z));
  const bool covering = isFullWallItem();
  // The pivot is at the bottom of the piece, so its full height must fit above it.
  float y = c.y < ymin ? ymin : std::min(c.y, gc - size().y);
  float x = c.x, z = c.z;
  const auto clampX = [&] { x = x < footprint_.low.x + xmin ? footprint_.low.x + xmin : std::min(x, gc - footprint_.high.x); };
  const auto clampZ = [&] { z = z < footprint_.low.z + zmin ? footprint_.low.z + zmin : std::min(z, gc - footprint_.high.z); };
  const WallFlags& w = room.walls();
  if (w.impossible) {
    // the walls stand at the far sides, x = gc and z = gc
    if (x < z) {
      clampX();
      z = std::min(z, gc);
      // Turning refreshes the footprint, so it has to come before low.z is read on the next line;
      // the other branches depend on the same order.
      SetNowDirection(3, room);
      covering ? (y = 0, z = gc) : (z += footprint_.low.z);
    } else {
      clampZ();
      x = std::min(x, gc);
      SetNowDirection(0, room);
      covering ? (y = 0, x = gc) : (x += footprint_.low.x);
    }
  } else if (x > z) {  // nearer the left wall
    clampX();
    if (z < footprint_.low.z + zmin) z = footprint_.low.z + zmin;
    if (w.left) {
      SetNowDirection(3, room);
      z = footprint_.low.z + zmin;
      // In direction 3 the covering's 15 cells split into low 8 and high 7, so 8 spans the wall
      // from 0 to 15. On the right wall, direction 0 splits them 7 and 8, hence z = 7 there.
      if (covering) x = 8;
    }
  } else {
    clampZ();
    if (x < footprint_.low.x + xmin) x = footprint_.low.x + xmin;
    if (w.right) {
      SetNowDirection(0, room);
      x = footprint_.low.x + xmin;
      if (covering) z = 7;
    }
  }
  if (covering) y = 0;
  SetNowGrid({x, y, z});
}

// Writes the four values in the order FromStored reads them.
C_ItemDynamicInfo FurniturePiece::ToStored() const {
  return {id(), {nowGrid_.x, nowGrid_.y, nowGrid_.z, static_cast<float>(direction_)}};
}

}  // namespace brisora
