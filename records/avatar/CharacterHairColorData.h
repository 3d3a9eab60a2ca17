#pragma once
// The hair palette of the colour buttons ("CodyData/CharacteHairColor"), loaded on first use.

#include "platform/core/Math.h"

namespace brisora {

class CharacterHairColorData {
 public:
  static constexpr const char* kResource = "CodyData/CharacteHairColor";
  static int Length();
  // Callers pass indices below Length(); any other index gives white.
  static platform::Color GetChracterHairColor(int index);
};

}  // namespace brisora
