#pragma once
// Where a piece's box lies around its pivot for a direction: `low` cells from the pivot to the
// box's low corner along x and z, `high` cells to its high corner.

#include "platform/core/Math.h"
#include "tower/core/records/GridCollider.h"

namespace brisora {

struct FurnitureFootprint {
  platform::Vector3 low;
  platform::Vector3 high;
  bool valid = false;

  static FurnitureFootprint For(platform::Vector3 size, int direction);
  GridCollider BoxAt(platform::Vector3 pivot, platform::Vector3 size, bool isGround) const;
};

}  // namespace brisora
