#pragma once
// Keeps its object over another: out of sight (9999, 9999, 9999) once it wakes, then every frame
// while active at the world position of `targetTrans` (when it has one).

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class UI_TutorialHandFollowTransform : public platform::Behaviour<UI_TutorialHandFollowTransform> {
 public:
  static constexpr float kAway = 9999;

  platform::Weak<platform::GameObject> targetTrans;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace brisora
