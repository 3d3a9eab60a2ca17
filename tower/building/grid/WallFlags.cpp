/*
 * Turns a wall type into slab flags and, from them, the lowest usable cell index per axis.
 */
#include "tower/building/grid/WallFlags.h"

namespace brisora {

WallFlags WallFlags::Of(WallType t) {
  using W = WallType;
  WallFlags f;
  f.right = t == W::Right || t == W::LeftRight || t == W::RightBottom || t == W::AllPossible;
  f.left = t == W::Left || t == W::LeftRight || t == W::LeftBottom || t == W::AllPossible;
  f.bottom = t == W::Bottom || t == W::LeftBottom || t == W::RightBottom || t == W::AllPossible;
  f.impossible = t == W::AllImpossible;
  return f;
}

// RightBottom sets right and bottom, so X and Y start at 1 while Z starts at 0.
int WallFlags::AxisMin(Axis axis) const {
  switch (axis) {
    case Axis::X: return right ? 1 : 0;
    case Axis::Y: return bottom ? 1 : 0;
    case Axis::Z: return left ? 1 : 0;
    case Axis::NONE: return 0;
  }
  return 0;
}

}  // namespace brisora
