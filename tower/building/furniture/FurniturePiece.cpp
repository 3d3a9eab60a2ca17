#include "tower/building/furniture/FurniturePiece.h"

namespace brisora {

FurniturePiece::FurniturePiece(const FurnitureEntry& entry, platform::Vector3 grid, int direction)
    : entry_(&entry), nowGrid_(grid), direction_(direction) {
  Refresh();
}

FurniturePiece FurniturePiece::FromStored(const FurnitureEntry& entry, const C_ItemDynamicInfo& s) {
  const auto at = [&](size_t i) { return i < s.coordinates.size() ? s.coordinates[i] : 0.0f; };
  return FurniturePiece(entry, {at(0), at(1), at(2)}, static_cast<int>(at(3)));
}

void FurniturePiece::Refresh() {
  footprint_ = FurnitureFootprint::For(size(), direction_);
  box_ = footprint_.BoxAt(nowGrid_, size(), isGround());
}

void FurniturePiece::SetNowGrid(platform::Vector3 g) {
  nowGrid_ = g;
  Refresh();
}

void FurniturePiece::SetNowDirection(int dir, const RoomGrid& room) {
  if (dir == direction_) return;
  const int a = dir < 0 ? direction_ + 1 : dir;
  direction_ = a < 4 ? a : 0;
  if (dir == -1 && size().x == 1 && size().z == 1) {
    // a one-cell piece turns about its own cell
    static constexpr float kStep[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    nowGrid_ = {nowGrid_.x + kStep[direction_][0], 1, nowGrid_.z + kStep[direction_][1]};
  }
  Refresh();
  if (isGround()) KeepInside(room);
}

void FurniturePiece::KeepInside(const RoomGrid& room) {
  const float gc = static_cast<float>(room.gridCount());
  const float xmin = static_cast<float>(room.GetAxisMinGrid(Axis::X));
  const float zmin = static_cast<float>(room.GetAxisMinGrid(Axis::Z));
  platform::Vector3 p = nowGrid_;
  if (p.x - footprint_.low.x < xmin) p.x = footprint_.low.x + xmin;
  else if (footprint_.high.x > gc - p.x) p.x = gc - footprint_.high.x;
  if (p.z - footprint_.low.z < zmin) p.z = footprint_.low.z + zmin;
  else if (footprint_.high.z > gc - p.z) p.z = gc - footprint_.high.z;
  p.y = 1;
  SetNowGrid(p);
}

C_ItemDynamicInfo FurniturePiece::ToStored() const {
  return {id(), {nowGrid_.x, nowGrid_.y, nowGrid_.z, static_cast<float>(direction_)}};
}

}  // namespace brisora
