#pragma once
// A control that slides between two anchored positions: out (before) and in (after). Move(true)
// shows it and slides it in (out-back, afterMoveTime); Move(false) slides it out (out-back,
// beforeMoveTime) and hides it when there. A move stops the one running, so an out followed at
// once by an in ends shown, in place. Until the first move it stands where Place put it.

#include <initializer_list>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace brisora {

class UI_MoveUI : public platform::Behaviour<UI_MoveUI> {
 public:
  platform::Vector2 beforePos{};
  platform::Vector2 afterPos{};
  float beforeMoveTime = 0.3f;
  float afterMoveTime = 0.5f;
  bool isInactiveInStart = true;
  bool isBeforePosInStart = true;

  // Makes `go` slide between `out` and `in`, placed out and hidden.
  static UI_MoveUI* Attach(platform::GameObject* go, platform::Vector2 in, platform::Vector2 out);
  // Moves each of `parts` in turn (null ones skipped).
  static void MoveAll(bool isAfterPos, std::initializer_list<UI_MoveUI*> parts);

  // The start position (before or after) at once, hidden when isInactiveInStart.
  void Place();
  void Move(bool isAfterPos);
  bool isIn() const { return in_; }
  // At rest where the last move sent it.
  bool isSettled() const;

 private:
  bool in_ = false;
};

}  // namespace brisora
