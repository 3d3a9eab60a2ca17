#pragma once
// The world's touch input, read after the frame's other updates: a tap (the finger never got more
// than kDragPixels from where it went down, no second finger) walks the own avatar to the tapped
// ground or opens the tapped avatar's menu and walks beside it; a one-finger drag past kDragPixels
// pans the camera; two fingers pinch-zoom; every tap closes the tap-closed popups first. Touches
// that begin over the interface (hover flag or a raycast target) are not tracked. The two finger
// records and both move commands are reused.

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/base/TouchIdxPosition.h"
#include "world/character/CharStartMove.h"

namespace platform::physics {
class Collider2D;
}

namespace brisora {

namespace world {
class Character;
}
class CameraManager;
class DestinationPointerManager;

class PlayerManager : public platform::Behaviour<PlayerManager> {
 public:
  static constexpr float kDragPixels = 100;
  static constexpr float kMoveMinDistance = 1;
  static constexpr float kBesideDistance = 2;
  static constexpr float kPointerSeconds = 3;  // the pointer icon over a tapped avatar
  static constexpr float kPointerIconSeconds = 3;

  std::array<TouchIdxPosition, 2> touchIdxPos;
  platform::Event<> charMoveCallback;
  bool isStartTouch = false;
  platform::Vector2 startWorldPos, startScreenPos;
  platform::Vector2 preWorldPos, preScreenPos;
  bool isZoom = false;
  bool isDrag = false;
  bool isMovedCamera = false;
  platform::Weak<world::Character> preTargetChar;
  CharStartMove charStarMove;
  platform::Vector2 targetCharPos;
  CharStartMove charStartMove;
  platform::Vector2 preTargetPos;

  // Set by the scene builder.
  platform::Weak<CameraManager> cameraMgr;
  platform::Weak<DestinationPointerManager> destinationPointerMgr;
  // The menu over a tapped avatar: opened over it, or closed (if open) with null.
  std::function<void(world::Character*)> avatarMenu;
  std::function<void()> closeTapPopups;  // the popups any world tap closes

  void InitPlayerMgr();
  void MoveToCharacter(world::Character& c);
  void Move(platform::Vector2 v);

  void LateUpdate() override;

 private:
  void ReadTouch(int i, const platform::input::Touch& t);
  void ResetTouches();
  void BeganTouch(int i, platform::Vector2 world, platform::Vector2 screen);
  void MovedTouch(int i, platform::Vector2 world, platform::Vector2 screen);
  void EndedTouch(int i, platform::Vector2 world, platform::Vector2 screen);
  void CheckTouchCollider(platform::Vector2 world);
  bool TapAvatar(world::Character& c);
  void ProcessDrag();
  void GlideBackIfMoved();
  void ClosePreviousTarget();
  bool OverInterface(platform::Vector2 screen) const;
  int TouchCount() const;

  std::vector<platform::physics::Collider2D*> hits_;
};

}  // namespace brisora
