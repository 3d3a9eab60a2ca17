#pragma once
// The body accessory: front and back torso pictures.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterAccBody : public platform::Behaviour<CharacterAccBody, CharacterLayeredPart> {
 public:

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
