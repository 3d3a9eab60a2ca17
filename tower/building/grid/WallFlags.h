#pragma once
// Which slabs of a room exist for its wall type, and the first usable cell on each axis (1 past
// an existing slab, else 0).

#include "tower/building/grid/GridAxis.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

struct WallFlags {
  bool right = false;       // the plane x = 0
  bool left = false;        // the plane z = 0
  bool bottom = false;      // the floor, y = 0
  bool impossible = false;  // wall grids at the far sides

  static WallFlags Of(WallType type);
  int AxisMin(Axis axis) const;
};

}  // namespace brisora
