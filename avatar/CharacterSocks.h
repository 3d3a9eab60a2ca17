#pragma once
// Socks: thigh and shin pictures of both legs.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterSocks : public platform::Behaviour<CharacterSocks, CharacterLayeredPart> {
 public:

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
