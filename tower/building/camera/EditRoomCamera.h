#pragma once
// The edit-room camera: a child of a pivot at the room's centre whose Euler angles are
// (0, rotationY, rotationZ); a drag turns the pivot, the angles are not limited.

#include "platform/core/Math.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/OrthoCamera3D.h"

namespace brisora {

class EditRoomCamera {
 public:
  static constexpr float kStartRotY = -45;
  static constexpr float kSize = 17;
  static constexpr float kDistance = 80;
  static constexpr float kSensitivity = 0.3f;

  explicit EditRoomCamera(platform::Vector3 pivotAt = {7.5f, 5.0f, 7.5f});

  platform::scene3d::OrthoCamera3D& camera() { return camera_; }
  const platform::scene3d::OrthoCamera3D& camera() const { return camera_; }
  platform::scene3d::Node3D& pivot() { return pivot_; }
  float rotationY() const { return rotationY_; }
  float rotationZ() const { return rotationZ_; }
  void SetRotation(float y, float z);
  void Drag(platform::Vector2 last, platform::Vector2 current);
  void SetDoFirstTrans() { SetRotation(kStartRotY, 0); }

 private:
  platform::scene3d::Node3D pivot_;
  platform::scene3d::OrthoCamera3D camera_;
  float rotationY_ = kStartRotY, rotationZ_ = 0;
};

}  // namespace brisora
