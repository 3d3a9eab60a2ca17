#pragma once
// Whether two boxes in cell space collide, with the room's rules for floor and wall coverings
// (flat boxes): a floor covering never meets a wallpaper, wallpapers on different walls never meet,
// and wallpapers on one wall meet when they touch along it.

#include "tower/building/grid/GridAxis.h"
#include "tower/building/grid/WallFlags.h"
#include "tower/core/records/GridCollider.h"

namespace brisora {

class GridCollision {
 public:
  GridCollision(WallFlags walls, int gridCount) : walls_(walls), gridCount_(gridCount) {}

  bool IsCollision(const GridCollider& a, const GridCollider& b) const;
  bool IsFullFloorItem(const GridCollider& box) const;
  bool IsFullWallItem(const GridCollider& box, Axis axis) const;
  static bool Overlaps(const GridCollider& a, const GridCollider& b, Axis axis, bool closed);

 private:
  bool IsWallCovering(const GridCollider& box) const {
    return IsFullWallItem(box, Axis::X) || IsFullWallItem(box, Axis::Z);
  }

  WallFlags walls_;
  int gridCount_;
};

}  // namespace brisora
