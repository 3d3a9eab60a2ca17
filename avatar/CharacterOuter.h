#pragma once
// The outer top: torso and both arms.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterOuter : public platform::Behaviour<CharacterOuter, CharacterLayeredPart> {
 public:

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
