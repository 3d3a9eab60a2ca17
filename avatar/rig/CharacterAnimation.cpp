/*
 * Drives the avatar's clips through one integer parameter of the animator that AddTo sets up and
 * links.
 */
#include "avatar/rig/CharacterAnimation.h"

namespace brisora {

// Without a live animator the call is ignored, and the index is not kept for later.
void CharacterAnimation::SetIndex(int index) {
  if (auto* a = animator.get()) a->SetInteger("Index", index);
}

CharacterAnimation* CharacterAnimation::AddTo(platform::GameObject* avatar) {
  auto* a = avatar->AddComponent<platform::anim::Animator>();
  a->Load(kController);
  auto* animation = avatar->AddComponent<CharacterAnimation>();
  animation->animator = a;
  return animation;
}

}  // namespace brisora
