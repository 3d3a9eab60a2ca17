#pragma once
// The inner top: torso and both arms.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterInner : public platform::Behaviour<CharacterInner, CharacterLayeredPart> {
 public:

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
