#pragma once
// An area in world units: an axis-aligned box or a circle, edges included. Colliders give their
// world area as one, and area queries take one.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/Bounds2D.h"

namespace platform::physics {

struct Shape2D {
  enum class Kind : uint8_t { Box, Circle };
  Kind kind = Kind::Box;
  Vector2 centre;
  Vector2 halfSize;  // a box's
  float radius = 0;  // a circle's

  static Shape2D Box(Vector2 centre, Vector2 size);
  static Shape2D Circle(Vector2 centre, float radius);
  static Shape2D Point(Vector2 p) { return Box(p, {0, 0}); }

  Bounds2D bounds() const;
  bool Contains(Vector2 p) const;
  bool Overlaps(const Shape2D& o) const;
};

}  // namespace platform::physics
