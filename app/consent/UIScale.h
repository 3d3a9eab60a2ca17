#pragma once
// Makes its object grow from nothing to full size, with a slight overshoot, each time it is shown.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class UIScale : public platform::Behaviour<UIScale> {
 public:
  float actionTime = 0.5f;
  platform::RoutineHandle tweenUpdate;

  static float GetEaseOutBack(float x);
  static float GetEaseInBack(float x);

  void OnEnable() override;
  platform::Routine UpdateTween();
};

}  // namespace brisora
