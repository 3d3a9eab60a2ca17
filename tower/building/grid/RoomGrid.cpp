/*
 * Converts between cells and world points, decides whether a box fits the room, and paints the
 * edit room's cell markers. InitGridPos measures one cell along world x and WorldPosToGridPos
 * divides by that length, so it must run again after the room's scale or rotation changes. The fit
 * test checks for missing walls and floor before comparing boxes through GridCollision. Markers
 * share one flat array, and an empty array is how the other rooms are told apart.
 */
#include "tower/building/grid/RoomGrid.h"

#include <algorithm>
#include <cmath>

namespace brisora {

namespace {

float LerpClamped(float a, float b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); }

// a + (b - a) f, extended by a second span past the end (the wall grids reach one room further).
float Extended(float a, float b, float f) {
  float v = LerpClamped(a, b, f);
  if (f > 1) v += LerpClamped(a, b, f - 1);
  return v;
}

}  // namespace

RoomGrid::RoomGrid(const platform::scene3d::Node3D* room, int gridCount, float cellSize, bool isEditRoom)
    : room_(room), gridCount_(gridCount), cellSize_(cellSize) {
  InitGridPos();
  // Three planes of cells: 15 per side makes 675 markers.
  if (isEditRoom) markers_.assign(3 * gridCount * gridCount, GridUnitState::Inactive);
}

RoomGrid::Vector3 RoomGrid::GetGridPos(Vector3 g) const {
  const float side = cellSize_ * gridCount_, t = static_cast<float>(gridCount_);
  // The corners are read from the node on each call, so a moved room needs no update here.
  const Vector3 c = room_->TransformPoint({0, 0, 0});
  const Vector3 ex = room_->TransformPoint({side, 0, 0});
  const Vector3 ey = room_->TransformPoint({0, side, 0});
  const Vector3 ez = room_->TransformPoint({0, 0, side});
  return {Extended(c.x, ex.x, g.x / t), LerpClamped(c.y, ey.y, g.y / t), Extended(c.z, ez.z, g.z / t)};
}

void RoomGrid::InitGridPos() {
  gridPosUnit_ = std::fabs(GetGridPos({1, 0, 0}).x - GetGridPos({0, 0, 0}).x);
  // A zero cell length gives a zero reciprocal, which maps every world point to cell 0.
  gridPosUnitReciprocal_ = gridPosUnit_ > 0 ? 1.0f / gridPosUnit_ : 0.0f;
}

RoomGrid::Vector3 RoomGrid::WorldPosToGridPos(Vector3 p) const {
  const Vector3 d = (p - GetGridPos({0, 0, 0})) * gridPosUnitReciprocal_;
  return {std::nearbyint(d.x), std::nearbyint(d.y), std::nearbyint(d.z)};
}

bool RoomGrid::IsCollision(const GridCollider& box, bool isWallPiece, std::span<const GridCollider> others) const {
  // A wall piece starting at x = 0 needs the right wall, and one starting at z = 0 needs the left.
  if (isWallPiece && ((box.minPos.x == 0 && !walls_.right) || (box.minPos.z == 0 && !walls_.left))) return true;
  if (!isWallPiece && !walls_.bottom) return true;
  const GridCollision test = collision();
  // An empty list never collides. The caller must leave the tested piece out of `others`, or a
  // solid piece would collide with itself.
  return std::any_of(others.begin(), others.end(), [&](const GridCollider& o) { return test.IsCollision(box, o); });
}

GridUnitState* RoomGrid::MarkerAt(Plane plane, int i, int j) {
  if (markers_.empty() || i < 0 || j < 0 || i >= gridCount_ || j >= gridCount_) return nullptr;
  // For 15 cells, LeftWall with i = 2 and j = 3 is (15 + 2) * 15 + 3 = 258. The null for cells
  // outside the grid lets ColorRange run over the edge without harm.
  return &markers_[(static_cast<int>(plane) * gridCount_ + i) * gridCount_ + j];
}

GridUnitState RoomGrid::Marker(Plane plane, int i, int j) const {
  if (markers_.empty() || i < 0 || j < 0 || i >= gridCount_ || j >= gridCount_) return GridUnitState::Inactive;
  return markers_[(static_cast<int>(plane) * gridCount_ + i) * gridCount_ + j];
}

void RoomGrid::SetAllMarkers(GridUnitState state) {
  std::fill(markers_.begin(), markers_.end(), state);
  ++markerRevision_;
}

void RoomGrid::ControlActiveGridUnit(const GridCollider* box, bool isWallPiece, bool fits) {
  // Clearing comes first, so the marks of the previous piece or plane go even when no box is
  // given.
  SetAllMarkers(GridUnitState::Inactive);
  // The empty check also protects the loop below, which dereferences MarkerAt without testing for
  // null.
  if (!box || markers_.empty()) return;
  const bool floor = !isWallPiece && walls_.bottom;
  const bool left = isWallPiece && (walls_.left || walls_.impossible);
  const bool right = isWallPiece && (walls_.right || walls_.impossible);
  for (int i = 0; i < gridCount_; ++i)
    for (int j = 0; j < gridCount_; ++j) {
      if (floor) *MarkerAt(Plane::Floor, i, j) = GridUnitState::General;
      if (left) *MarkerAt(Plane::LeftWall, i, j) = GridUnitState::General;
      if (right) *MarkerAt(Plane::RightWall, i, j) = GridUnitState::General;
    }
  // Painted last, so the piece's own cells replace the General state just set.
  ColorUnder(*box, isWallPiece, fits ? GridUnitState::Possible : GridUnitState::Impossible);
}

void RoomGrid::ColorRange(Plane plane, float a0, float a1, float b0, float b1, GridUnitState state) {
  // The upper end is left out: a box from 2 to 5 colours cells 2, 3 and 4, and a range with no
  // length colours none.
  for (int i = static_cast<int>(a0); i < static_cast<int>(a1); ++i)
    for (int j = static_cast<int>(b0); j < static_cast<int>(b1); ++j)
      if (GridUnitState* m = MarkerAt(plane, i, j)) *m = state;
}

void RoomGrid::ColorUnder(const GridCollider& b, bool isWallPiece, GridUnitState state) {
  ++markerRevision_;
  const float g = static_cast<float>(gridCount_);
  const float xmin = static_cast<float>(walls_.AxisMin(Axis::X)), zmin = static_cast<float>(walls_.AxisMin(Axis::Z));
  // A box touches a wall when its low side lies on the wall's plane; with `impossible` walls, a
  // wall piece may lie on the far plane instead. Floor pieces count too, so one in the near corner
  // colours both walls as well as the floor.
  const bool onRight = b.minPos.x == xmin || (isWallPiece && walls_.impossible && b.minPos.x == g);
  const bool onLeft = b.minPos.z == zmin || (isWallPiece && walls_.impossible && b.minPos.z == g);
  // The left wall is indexed by x and height, the right wall by z and height, and the floor by x
  // and z.
  if (onLeft) ColorRange(Plane::LeftWall, b.minPos.x, b.maxPos.x, b.minPos.y, b.maxPos.y, state);
  if (onRight) ColorRange(Plane::RightWall, b.minPos.z, b.maxPos.z, b.minPos.y, b.maxPos.y, state);
  // A wall piece marks the floor only when it reaches down to floor level inside the room.
  const bool onFloor = !isWallPiece || (b.minPos.y == walls_.AxisMin(Axis::Y) && b.minPos.x >= 0 && b.minPos.z >= 0);
  if (onFloor) ColorRange(Plane::Floor, b.minPos.x, b.maxPos.x, b.minPos.z, b.maxPos.z, state);
}

}  // namespace brisora
