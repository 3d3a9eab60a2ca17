#pragma once
// Drives the avatar's animation state machine by its "Index" parameter.

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterAnimation : public platform::Behaviour<CharacterAnimation> {
 public:
  platform::Weak<platform::anim::Animator> animator;
  void SetIndex(int index);
};

}  // namespace brisora
