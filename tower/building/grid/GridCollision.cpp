/*
 * Compares boxes axis by axis, sorting out flat coverings before the ordinary test. IsCollision
 * first drops the pairs that may never meet, then handles coverings on a shared wall axis, then
 * flat boxes at one height, and last solid boxes. The order matters because the strict comparison
 * finds no overlap between two flat boxes in the same plane.
 */
#include "tower/building/grid/GridCollision.h"

namespace brisora {

namespace {

float Get(const platform::Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

}  // namespace

bool GridCollision::Overlaps(const GridCollider& a, const GridCollider& b, Axis axis, bool closed) {
  if (axis == Axis::NONE) return false;
  const float amin = Get(a.minPos, axis), amax = Get(a.maxPos, axis);
  const float bmin = Get(b.minPos, axis), bmax = Get(b.maxPos, axis);
  // Ranges 0..3 and 3..5 overlap only when closed, so pieces standing side by side do not collide.
  return closed ? amax >= bmin && amin <= bmax : amax > bmin && amin < bmax;
}

bool GridCollision::IsFullFloorItem(const GridCollider& box) const {
  // Tests flatness and height, not area, so a small rug at floor level counts as well.
  return box.minPos.y == box.maxPos.y && box.minPos.y == walls_.AxisMin(Axis::Y) && box.isGround;
}

bool GridCollision::IsFullWallItem(const GridCollider& box, Axis axis) const {
  if (box.isGround) return false;
  const float g = static_cast<float>(gridCount_);
  // A covering is flat along the axis and lies on one of its two end planes, the near minimum or
  // gridCount.
  if (axis == Axis::X)
    return box.minPos.x == box.maxPos.x && (box.minPos.x == g || box.minPos.x == walls_.AxisMin(Axis::X));
  if (axis == Axis::Z)
    return box.minPos.z == box.maxPos.z && (box.minPos.z == g || box.minPos.z == walls_.AxisMin(Axis::Z));
  return false;
}

bool GridCollision::IsCollision(const GridCollider& a, const GridCollider& b) const {
  if ((IsFullFloorItem(a) && IsWallCovering(b)) || (IsFullFloorItem(b) && IsWallCovering(a))) return false;
  const bool aX = IsFullWallItem(a, Axis::X), aZ = IsFullWallItem(a, Axis::Z);
  const bool bX = IsFullWallItem(b, Axis::X), bZ = IsFullWallItem(b, Axis::Z);
  if ((aZ && bX) || (aX && bZ)) return false;
  // Both boxes are flat in x, so x needs the closed test: two wallpapers at x = 0 would fail the
  // strict 0 > 0.
  if (aX && bX) return Overlaps(a, b, Axis::X, true) && Overlaps(a, b, Axis::Y, false) && Overlaps(a, b, Axis::Z, false);
  if (aZ && bZ) return Overlaps(a, b, Axis::Z, true) && Overlaps(a, b, Axis::X, false) && Overlaps(a, b, Axis::Y, false);
  const bool flatA = a.minPos.y == a.maxPos.y, flatB = b.minPos.y == b.maxPos.y;
  // Two rugs at one height have no y extent to compare, so x and z decide.
  if (flatA && flatB && a.minPos.y == b.minPos.y)
    return Overlaps(a, b, Axis::X, false) && Overlaps(a, b, Axis::Z, false);
  // The strict y test lets furniture stand on a rug: a rug at 1..1 and a chair at 1..3 fail 1 > 1.
  return Overlaps(a, b, Axis::X, false) && Overlaps(a, b, Axis::Z, false) && Overlaps(a, b, Axis::Y, false);
}

}  // namespace brisora
