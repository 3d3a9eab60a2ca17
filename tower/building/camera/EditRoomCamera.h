#pragma once
// The edit-room camera: a child of a pivot at the room's centre whose Euler angles are
// (0, rotationY, rotationZ). A drag turns the pivot (the angles are not limited) or pans the
// camera across its view plane; a pinch zooms within the size limits. SetFirstTrans puts turn,
// pan and zoom back at once; SetDoFirstTrans over 0.5 s (out-back), ignoring drags meanwhile.

#include "platform/core/Math.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/OrthoCamera3D.h"

namespace brisora {

class EditRoomCamera {
 public:
  static constexpr float kStartRotY = -45;
  static constexpr float kSize = 17;
  static constexpr float kMinSize = 8;
  static constexpr float kMaxSize = 26;
  static constexpr float kDistance = 80;
  static constexpr float kSensitivity = 0.3f;
  static constexpr float kResetSeconds = 0.5f;

  explicit EditRoomCamera(platform::Vector3 pivotAt = {7.5f, 5.0f, 7.5f});

  platform::scene3d::OrthoCamera3D& camera() { return camera_; }
  const platform::scene3d::OrthoCamera3D& camera() const { return camera_; }
  platform::scene3d::Node3D& pivot() { return pivot_; }
  float rotationY() const { return rotationY_; }
  float rotationZ() const { return rotationZ_; }
  void SetRotation(float y, float z);
  // Screen points in target pixels (y down).
  void Drag(platform::Vector2 last, platform::Vector2 current);
  void Pan(platform::Vector2 last, platform::Vector2 current);
  void Pinch(float scale);
  void SetFirstTrans();
  void SetDoFirstTrans();
  bool isResetting() const { return resetTime_ < kResetSeconds; }
  void Tick(float dt);

 private:
  platform::scene3d::Node3D pivot_;
  platform::scene3d::OrthoCamera3D camera_;
  platform::Vector3 firstPos_;
  float rotationY_ = kStartRotY, rotationZ_ = 0;
  float resetTime_ = kResetSeconds, fromY_ = 0, fromZ_ = 0, fromSize_ = kSize;
  platform::Vector3 fromPos_;
};

}  // namespace brisora
