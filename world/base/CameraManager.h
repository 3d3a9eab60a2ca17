#pragma once
// The world camera: follows the own avatar, pans within four boundary markers when the player
// drags, zooms within [kMinSize, kMaxSize] on a pinch and glides back to the avatar at
// AUTO_MOVE_SPEED. Follow and glide run in LateUpdate, after the avatars have moved for the frame;
// a target that is gone ends them.

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/input/Touch.h"

namespace platform::render {
class Camera;
}

namespace brisora {

namespace world {
class Character;
}

class CameraManager : public platform::Behaviour<CameraManager> {
 public:
  static constexpr float AUTO_MOVE_SPEED = 10;
  static constexpr float kStartSize = 18.5f, kMinSize = 10, kMaxSize = 25;
  static constexpr float kCameraZ = -1000;

  platform::Weak<platform::render::Camera> mainCamera;
  // [0] highest camera y, [1] lowest camera y, [2] lowest camera x, [3] highest camera x.
  std::array<platform::Weak<platform::GameObject>, 4> boundaries;
  platform::Vector3 vecForPosition{0, 0, kCameraZ};
  platform::Vector3 vecForFollow{0, 0, kCameraZ};

  // What the camera follows of an avatar: its position (the feet). The avatar's body then stands
  // above the screen's centre, and the ground below the centre is free to tap.
  static platform::GameObject* FollowPoint(world::Character& c);

  void InitCameraMgr();
  // Jumps to `target` and follows it every frame.
  void FollowCharacter(platform::GameObject* target);
  void StopFollowCamera();
  void ReleaseFollow();
  void StopMoveToFollowCor();
  // Pans so that the world point under `previous` comes under `current` (screen points).
  void SetCameraPosition(platform::Vector2 current, platform::Vector2 previous);
  void Zoom(const platform::input::Touch& first, const platform::input::Touch& second);
  // Glides to `target`, then follows it.
  void MoveToFollowSmooth(platform::GameObject* target);

  bool following() const { return mode_ == Mode::Follow; }
  bool gliding() const { return mode_ == Mode::Glide; }
  float size() const;
  platform::Vector3 position() const;

  void LateUpdate() override;

 private:
  enum class Mode { Free, Follow, Glide };

  void PlaceAt(platform::Vector2 p);
  platform::Vector2 ScreenToWorld(platform::Vector2 screen) const;
  float Bound(int i, bool y) const;

  Mode mode_ = Mode::Free;
  platform::Weak<platform::GameObject> target_;
};

}  // namespace brisora
