#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace platform::physics {

Collider2D::Collider2D(const Collider2D& o) : Component(o), offset_(o.offset_), isTrigger_(o.isTrigger_) {}

Vector3 Collider2D::WorldCentre(Vector3* scale) const {
  // Up the parent chain by translation and scale alone while no level rotates (the common case
  // and much cheaper than the matrices); any rotation takes the transform's own path.
  Vector3 p(offset_), s = Vector3::One();
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (!(t->localEulerAngles() == Vector3::Zero())) {
      *scale = transform().lossyScale();
      return transform().TransformPoint(Vector3(offset_));
    }
    p = t->localPosition() + Vector3::Scale(t->localScale(), p);
    s = Vector3::Scale(t->localScale(), s);
  }
  *scale = s;
  return p;
}

Shape2D Collider2D::WorldShape(float* z) const {
  Vector3 scale;
  const Vector3 centre = WorldCentre(&scale);
  if (z) *z = centre.z;
  return AreaAt(centre.xy(), {std::fabs(scale.x), std::fabs(scale.y)});
}

void Collider2D::OnEnable() {
  world_ = &Physics2D::Of(app());
  world_->Add(*this);
}

void Collider2D::OnDisable() {
  if (Physics2D* world = world_) world->Remove(*this);
  world_ = nullptr;
}

}  // namespace platform::physics
