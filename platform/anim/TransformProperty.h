#pragma once
// One Vector3 property of a Transform, read and written as a whole.

#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace platform::anim {

class TransformProperty {
 public:
  enum class Channel { Position, LocalPosition, LocalScale, EulerAngles, LocalEulerAngles };

  TransformProperty(Transform& t, Channel c) : t_(&t), channel_(c) {}
  Vector3 Get() const;
  void Set(Vector3 v) const;

 private:
  Transform* t_;
  Channel channel_;
};

}  // namespace platform::anim
