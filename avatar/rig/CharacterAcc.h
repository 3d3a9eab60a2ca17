#pragma once
// Base of the accessory parts: every operation does nothing until a derived part draws.

#include "avatar/rig/CharacterLayeredPart.h"

namespace brisora {

class CharacterAcc : public CharacterLayeredPart {
 public:
  void SetPart(int code) override {}
  void SetPartSpriteRenderer() override {}
  void ActiveRender() override {}
  void DisableRender() override {}
};

}  // namespace brisora
