#pragma once
// The ear accessory: its normal picture, else its skin picture tinted in the skin colour.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterAccEar : public platform::Behaviour<CharacterAccEar, CharacterLayeredPart> {
 public:
  void SetPart(int code) override;
  // Skin-palette index the skin picture follows.
  void SetSkin(int index);
  void SetPartSpriteRenderer() override;

 private:
  void ApplyTint();
  int skinIndex_ = 0;
  bool showsSkin_ = false;
};

}  // namespace brisora
