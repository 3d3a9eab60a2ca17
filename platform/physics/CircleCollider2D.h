#pragma once
// A circle collider: `radius` in local units around the offset, scaled by the larger of the
// object's two world scales.

#include "platform/core/Behaviour.h"
#include "platform/physics/Collider2D.h"

namespace platform::physics {

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
 public:
  float radius() const { return radius_; }
  void set_radius(float r) { radius_ = r; }

 protected:
  Shape2D AreaAt(Vector2 centre, Vector2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform::physics
