/*
 * Keeps an orthographic camera aimed at a tower and moves it by height, size and a temporary yaw
 * offset. Place turns height and yaw into the node's transform, so changes to either must end
 * there. Tick advances three independent timers, for the opening turn, the opening zoom and the
 * glide to a new height.
 */
#include "tower/building/camera/TowerCamera.h"

#include <algorithm>

#include "platform/anim/Ease.h"

namespace brisora {

TowerCamera::TowerCamera() {
  camera_.set_size(kOpeningSize);
  Place();
}

void TowerCamera::Place() {
  const auto rot = platform::scene3d::Quaternion::Euler(kPitch, kYaw + yawOffset_, 0);
  camera_.node().set_localRotation(rot);
  const platform::Vector3 back = rot * platform::Vector3{0, 0, -kDistance};
  // With y_ at 90 the view centre is at height 15; the 30-degree tilt over 120 units adds 60,
  // putting the camera at 75.
  camera_.node().set_localPosition({back.x, y_ - kLookBelow + back.y, back.z});
}

void TowerCamera::set_y(float y) {
  // The inner max keeps the bounds in order, which std::clamp requires, even if maxY_ falls below
  // minY_.
  y_ = std::clamp(y, minY_, std::max(minY_, maxY_));
  Place();
}

void TowerCamera::SetMaxCameraPosYAndMove(int n) {
  SetMaxCameraPosY(n);
  if (n < 2) return;
  moveFrom_ = y_;
  // For n = 4 the limit is 135, so the glide ends at 120 after 0.7 s.
  moveTo_ = maxY_ - 15.0f;
  moveTime_ = 0;
  moveSeconds_ = 0.3f + 0.1f * n;
}

void TowerCamera::ChangeInputState(InputState state) {
  if (state != InputState::EDIT_TOWER && state != InputState::EDIT_WAll) return;
  // Marks the opening zoom as finished; otherwise the next Tick would overwrite the edit size.
  sizeTime_ = kOpeningSeconds;
  camera_.set_size(kEditSize);
}

void TowerCamera::FingerDown(platform::Vector2 screen) {
  down_ = true;
  dragging_ = false;
  downY_ = lastY_ = screen.y;
}

void TowerCamera::FingerMove(platform::Vector2 screen) {
  if (!down_) return;
  const float h = static_cast<float>(camera_.height());
  if (!dragging_ && std::abs(screen.y - downY_) / h > kDragThreshold) dragging_ = true, lastY_ = downY_;
  if (!dragging_) return;
  // world units per pixel: the finger drags the tower with it
  const float units = camera_.size() * 2.0f / h;
  // At size 36 on a 1000-pixel screen, dragging down 100 pixels raises the camera 7.2 units.
  set_y(y_ + (screen.y - lastY_) * units);
  lastY_ = screen.y;
  // Cancels a running glide, which would otherwise pull the height away from the finger.
  moveSeconds_ = 0;
}

void TowerCamera::Pinch(float scale) {
  if (scale == 1 || scale <= 0 || sizeTime_ < kOpeningSeconds) return;
  camera_.set_size(std::clamp(camera_.size() / scale, kMinSize, kMaxSize));
}

void TowerCamera::PlayOpeningTurn(float yawOffset) {
  turnFrom_ = yawOffset_ = yawOffset;
  turnTime_ = 0;
  Place();
}

void TowerCamera::Tick(float dt) {
  if (turnTime_ < kOpeningSeconds) {
    turnTime_ = std::min(turnTime_ + dt, kOpeningSeconds);
    yawOffset_ = turnFrom_ * (1 - platform::anim::EaseValue(platform::anim::Ease::OutCirc, turnTime_ / kOpeningSeconds));
    Place();
  }
  if (sizeTime_ < kOpeningSeconds) {
    sizeTime_ = std::min(sizeTime_ + dt, kOpeningSeconds);
    const float t = platform::anim::EaseValue(platform::anim::Ease::OutCirc, sizeTime_ / kOpeningSeconds);
    camera_.set_size(kOpeningSize + (kMaxSize - kOpeningSize) * t);
  }
  // This return has to follow the turn and zoom steps, which run even when no glide is active.
  if (moveTime_ >= moveSeconds_) return;
  moveTime_ = std::min(moveTime_ + dt, moveSeconds_);
  const float t = moveTime_ / moveSeconds_;
  y_ = moveFrom_ + (moveTo_ - moveFrom_) * platform::anim::EaseValue(platform::anim::Ease::InOutQuad, t);
  Place();
}

}  // namespace brisora
