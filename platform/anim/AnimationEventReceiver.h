#pragma once
// Implemented by components that want the events of the Animator on their object.

#include "platform/anim/AnimationEvent.h"

namespace platform::anim {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace platform::anim
