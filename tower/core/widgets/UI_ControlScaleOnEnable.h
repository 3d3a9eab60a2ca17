#pragma once
// Shows its object by growing it from a flat line (1, 0, 1) to full size in 0.3 s (OutBack) each
// time it becomes active: after waitTimeBeforeShow seconds, and, with isFollowChildIndex, 0.1 s more
// for each sibling before it, so siblings appear one after the other.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class UI_ControlScaleOnEnable : public platform::Behaviour<UI_ControlScaleOnEnable> {
 public:
  static constexpr float kSiblingSeconds = 0.1f, kGrowSeconds = 0.3f;
  bool isFollowChildIndex = false;
  float waitTimeBeforeShow = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Routine Show();
  platform::RoutineHandle show_;
};

}  // namespace brisora
