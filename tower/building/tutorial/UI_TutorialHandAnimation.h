#pragma once
// The tutorial's pointing hand: while shown it punches its scale by a tenth and its position 50
// units towards `moveDirection` (and back), once a second, for ever; hidden, it stops. Each
// showing starts from the scale and place it woke with (its place in its parent, which may follow
// a target).

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace brisora {

enum class MoveDirection { Bottom = 0, Top = 1, Left = 2, Right = 3 };

class UI_TutorialHandAnimation : public platform::Behaviour<UI_TutorialHandAnimation> {
 public:
  static constexpr float kPunch = 50, kSeconds = 1;

  MoveDirection moveDirection = MoveDirection::Bottom;
  platform::Vector3 firstScale{1, 1, 1};
  platform::Vector3 firstPos;

  static platform::Vector3 PunchOf(MoveDirection direction);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brisora
