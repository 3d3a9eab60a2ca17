#pragma once
// An axis-aligned box by its corners, edges included: what the broad phase sorts and compares.

#include "platform/core/Math.h"

namespace platform::physics {

struct Bounds2D {
  Vector2 min, max;
  bool Overlaps(const Bounds2D& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
  float width() const { return max.x - min.x; }
};

}  // namespace platform::physics
