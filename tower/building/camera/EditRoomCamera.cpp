/*
 * Turns, pans and zooms an orthographic camera around a pivot, and eases it back to its starting
 * view. Turning rotates the pivot, panning shifts the camera node within it, and zooming changes
 * the camera size. Gestures check isResetting() first, so they cannot fight the values Tick writes
 * during a timed reset.
 */
#include "tower/building/camera/EditRoomCamera.h"

#include <algorithm>

#include "platform/anim/Ease.h"

namespace brisora {

EditRoomCamera::EditRoomCamera(platform::Vector3 pivotAt) : camera_(&pivot_) {
  pivot_.set_localPosition(pivotAt);
  // from the pivot, tilted down 30 degrees and turned to face the room's open corner
  const auto look = platform::scene3d::Quaternion::Euler(30, -90, 0);
  camera_.node().set_localRotation(look);
  // Backing off 80 units along the view direction keeps the pivot in the middle of the view.
  firstPos_ = look * platform::Vector3{0, 0, -kDistance};
  camera_.node().set_localPosition(firstPos_);
  camera_.set_size(kSize);
  SetRotation(kStartRotY, 0);
}

void EditRoomCamera::SetRotation(float y, float z) {
  rotationY_ = y, rotationZ_ = z;
  pivot_.set_localEuler({0, rotationY_, rotationZ_});
}

// Dragging 10 pixels to the right adds 3 degrees to rotationY.
void EditRoomCamera::Drag(platform::Vector2 last, platform::Vector2 current) {
  if (isResetting()) return;
  // screen y grows downwards here, so an upward drag (current.y < last.y) lowers rotationZ
  SetRotation(rotationY_ - (last.x - current.x) * kSensitivity, rotationZ_ - (last.y - current.y) * kSensitivity);
}

void EditRoomCamera::Pan(platform::Vector2 last, platform::Vector2 current) {
  if (isResetting()) return;
  // the room follows the finger: the camera moves the other way, in its own view plane
  const float unitsPerPixel = camera_.size() * 2.0f / static_cast<float>(camera_.height());
  // The size is half the view height: at size 17 on a 1000-pixel target, 100 pixels pan 3.4 units.
  const platform::Vector2 d = (current - last) * unitsPerPixel;
  const platform::Vector3 inView{-d.x, d.y, 0};
  camera_.node().set_localPosition(camera_.node().localPosition() + camera_.node().localRotation() * inView);
}

void EditRoomCamera::Pinch(float scale) {
  if (scale == 1 || scale <= 0 || isResetting()) return;
  // From 17, a scale of 2 gives 8.5; a second one would give 4.25 and stops at 8.
  camera_.set_size(std::clamp(camera_.size() / scale, kMinSize, kMaxSize));
}

void EditRoomCamera::SetFirstTrans() {
  resetTime_ = kResetSeconds;
  SetRotation(kStartRotY, 0);
  camera_.node().set_localPosition(firstPos_);
  camera_.set_size(kSize);
}

void EditRoomCamera::SetDoFirstTrans() {
  resetTime_ = 0;
  fromY_ = rotationY_, fromZ_ = rotationZ_, fromSize_ = camera_.size();
  fromPos_ = camera_.node().localPosition();
}

void EditRoomCamera::Tick(float dt) {
  if (!isResetting()) return;
  resetTime_ = std::min(resetTime_ + dt, kResetSeconds);
  // Out-back runs past 1 before settling, so turn, size and position briefly overshoot their
  // targets.
  const float t = platform::anim::EaseValue(platform::anim::Ease::OutBack, resetTime_ / kResetSeconds);
  SetRotation(fromY_ + (kStartRotY - fromY_) * t, fromZ_ + (0 - fromZ_) * t);
  camera_.set_size(fromSize_ + (kSize - fromSize_) * t);
  camera_.node().set_localPosition(fromPos_ + (firstPos_ - fromPos_) * t);
  // Ends on the exact starting values, free of rounding from the interpolation.
  if (resetTime_ >= kResetSeconds) SetFirstTrans();
}

}  // namespace brisora
