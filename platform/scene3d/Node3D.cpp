/*
 * Composes transforms by recursing to the root on each call, uncached; WorldRotation leaves scale
 * out.
 */
#include "platform/scene3d/Node3D.h"

namespace platform::scene3d {

Matrix4 Node3D::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Quaternion Node3D::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * rotation_ : rotation_;
}

}  // namespace platform::scene3d
