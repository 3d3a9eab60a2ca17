#pragma once
// The avatar's animation state machine: one Animator on the two-view avatar whose clips move the
// bones of both rigs. Sets its "Index" parameter; AddTo gives an avatar its animator with the
// avatar controller (pose animations by their names, avatar animations by their indices).

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterAnimation : public platform::Behaviour<CharacterAnimation> {
 public:
  static constexpr const char* kController = "Json/CharacterAnimator";

  platform::Weak<platform::anim::Animator> animator;
  void SetIndex(int index);

  // Adds the animator and this component to `avatar`, once its rigs exist (the clips find their
  // bones when the animator first plays).
  static CharacterAnimation* AddTo(platform::GameObject* avatar);
};

}  // namespace brisora
