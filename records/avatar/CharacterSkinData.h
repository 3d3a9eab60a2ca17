#pragma once
// The skin palette ("CodyData/CharacterSkinColor"), loaded on first use.

#include "platform/core/Math.h"

namespace brisora {

class CharacterSkinData {
 public:
  static constexpr const char* kResource = "CodyData/CharacterSkinColor";
  static int Length();
  // White for an index below 0 or not below the row count.
  static platform::Color GetChracterSkinColor(int index);
};

}  // namespace brisora
