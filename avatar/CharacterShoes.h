#pragma once
// Shoes: thigh and shin pictures of both legs.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterShoes : public platform::Behaviour<CharacterShoes, CharacterLayeredPart> {
 public:

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
