#pragma once
// Bone set of a skirt renderer: the left and right chains ("skirt_left", "skirt_left_bottom",
// "skirt_left_bottom_2" and the same for the right) and the hold bone "skirt_hold", made below the
// renderer's object when the rig lacks them.

#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterSkirtBone : public platform::Behaviour<CharacterSkirtBone> {
 public:
  // Makes the missing bones; existing ones are kept.
  void CreateBones();
};

}  // namespace brisora
