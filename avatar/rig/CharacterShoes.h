#pragma once
// Shoes: thigh and shin pictures of both legs; nothing at the hip.

#include "avatar/rig/CharacterBottom.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterShoes : public platform::Behaviour<CharacterShoes, CharacterBottom> {
 public:
  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
