#pragma once
// The tower camera: orthographic, tilted down at the tower from the side it faces. A vertical drag
// moves only its height, once the finger has gone more than 5 % of the screen height; the height
// stays between the limits (15 per floor + 75 at the top). Edit modes set the size to 48.

#include "platform/core/Math.h"
#include "platform/scene3d/OrthoCamera3D.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class TowerCamera {
 public:
  static constexpr float kDragThreshold = 0.05f;
  static constexpr float kEditSize = 48;
  static constexpr float kOpeningSize = 80;
  static constexpr float kPitch = 30;
  static constexpr float kYaw = -135;  // looks at the side facing the player from its open corner
  static constexpr float kDistance = 120;
  static constexpr float kLookBelow = 75;  // the camera's height less this is the height it looks at
  static constexpr float kMaxSize = 36;    // the opening zoom settles here
  static constexpr float kMinSize = 16;
  static constexpr float kOpeningSeconds = 1;

  TowerCamera();

  platform::scene3d::OrthoCamera3D& camera() { return camera_; }
  const platform::scene3d::OrthoCamera3D& camera() const { return camera_; }
  float y() const { return y_; }
  void set_y(float y);
  float maxCameraPosY() const { return maxY_; }
  float minCameraPosY() const { return minY_; }

  void SetMaxCameraPosY(int floorCount) { maxY_ = 15.0f * floorCount + 75.0f; }
  void SetMaxCameraPosYAndMove(int floorCount);
  void ChangeInputState(InputState state);

  // Screen points in target pixels (y down); the screen height scales the threshold.
  void FingerDown(platform::Vector2 screen);
  void FingerMove(platform::Vector2 screen);
  void FingerUp() { dragging_ = down_ = false; }
  bool isPossibleDrag() const { return dragging_; }

  // A pinch step (spread now over spread a frame ago): the size shrinks by it, within the limits;
  // nothing during the opening zoom.
  void Pinch(float scale);
  void Tick(float dt);
  bool isMoving() const { return moveTime_ < moveSeconds_ || sizeTime_ < kOpeningSeconds || isTurning(); }
  // From 80 to the largest size over 1 s (out-circular); a pinch or an edit mode takes over.
  void PlayOpening() { sizeTime_ = 0; camera_.set_size(kOpeningSize); }
  // The opening turn: from `yawOffset` degrees beside the view to the view over 1 s (out-circular).
  static constexpr float kOpeningTurn = 40;
  void PlayOpeningTurn(float yawOffset = kOpeningTurn);
  float yawOffset() const { return yawOffset_; }
  bool isTurning() const { return turnTime_ < kOpeningSeconds; }

 private:
  void Place();

  platform::scene3d::OrthoCamera3D camera_;
  float y_ = 90, minY_ = 75, maxY_ = 90;
  float sizeTime_ = kOpeningSeconds;
  float turnTime_ = kOpeningSeconds, turnFrom_ = 0, yawOffset_ = 0;
  bool down_ = false, dragging_ = false;
  float downY_ = 0, lastY_ = 0;
  float moveFrom_ = 0, moveTo_ = 0, moveTime_ = 0, moveSeconds_ = 0;
};

}  // namespace brisora
