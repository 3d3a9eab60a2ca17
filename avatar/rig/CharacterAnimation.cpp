#include "avatar/rig/CharacterAnimation.h"

namespace brisora {

void CharacterAnimation::SetIndex(int index) {
  if (auto* a = animator.get()) a->SetInteger("Index", index);
}

}  // namespace brisora
