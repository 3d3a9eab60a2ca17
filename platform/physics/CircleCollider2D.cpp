/*
 * Gives the collider's area as a circle even under uneven scale: radius 0.5 at (2, 3) becomes 1.5.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

namespace platform::physics {

Shape2D CircleCollider2D::AreaAt(Vector2 centre, Vector2 scale) const {
  return Shape2D::Circle(centre, radius_ * std::max(scale.x, scale.y));
}

}  // namespace platform::physics
