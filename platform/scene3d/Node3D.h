#pragma once
// A 3D transform in a parent chain: local position, rotation and scale, and the world matrix
// they make. A node does not own its parent; the parent must outlive it (owners build them as
// members in parent-first order).

#include "platform/core/Math.h"
#include "platform/scene3d/Quaternion.h"

namespace platform::scene3d {

class Node3D {
 public:
  explicit Node3D(const Node3D* parent = nullptr) : parent_(parent) {}

  const Node3D* parent() const { return parent_; }
  void set_parent(const Node3D* p) { parent_ = p; }

  Vector3 localPosition() const { return position_; }
  void set_localPosition(Vector3 p) { position_ = p; }
  Quaternion localRotation() const { return rotation_; }
  void set_localRotation(Quaternion q) { rotation_ = q; }
  void set_localEuler(Vector3 degrees) { rotation_ = Quaternion::Euler(degrees); }
  Vector3 localEuler() const { return rotation_.EulerAngles(); }
  Vector3 localScale() const { return scale_; }
  void set_localScale(Vector3 s) { scale_ = s; }

  Matrix4 LocalMatrix() const { return rotation_.ToMatrix(position_, scale_); }
  Matrix4 WorldMatrix() const;
  Quaternion WorldRotation() const;
  Vector3 WorldPosition() const { return WorldMatrix().Translation(); }
  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().InverseAffine().MultiplyPoint(world); }

 private:
  const Node3D* parent_;
  Vector3 position_{};
  Quaternion rotation_{};
  Vector3 scale_ = Vector3::One();
};

}  // namespace platform::scene3d
