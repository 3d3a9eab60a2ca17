#pragma once
// The ear accessory: its normal picture in white, else its skin picture tinted in the skin colour.

#include "avatar/rig/CharacterAccSingle.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterAccEar : public platform::Behaviour<CharacterAccEar, CharacterAccSingle> {
 public:
  using AccEarSuffix = brisora::AccEarSuffix;

  CharacterAccEar() { accPartType = CharacterPartType::ACCESSORY_EAR; }
  CharacterAccEar(const CharacterAccEar&) = default;

  int skinIndex = 0;
  bool isSkin = false;

  void SetPart(int code) override;
  // Remembers the skin-palette index; tints the skin picture when it is shown.
  void SetSkin(int index);
};

}  // namespace brisora
