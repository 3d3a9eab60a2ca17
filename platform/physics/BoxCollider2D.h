#pragma once
// A box collider: `size` in local units around the offset.

#include "platform/core/Behaviour.h"
#include "platform/physics/Collider2D.h"

namespace platform::physics {

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
 public:
  Vector2 size() const { return size_; }
  void set_size(Vector2 s) { size_ = s; }

 protected:
  Shape2D AreaAt(Vector2 centre, Vector2 scale) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace platform::physics
