/*
 * Gives the collider's world area as a box, scaling each axis separately.
 */
#include "platform/physics/BoxCollider2D.h"

namespace platform::physics {

Shape2D BoxCollider2D::AreaAt(Vector2 centre, Vector2 scale) const {
  return Shape2D::Box(centre, {size_.x * scale.x, size_.y * scale.y});
}

}  // namespace platform::physics
