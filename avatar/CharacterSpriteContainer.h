#pragma once
// Base codes of the part types. (First version: only the code table; the part catalogues and the
// sprite lookup join it later.)

#include <array>

#include "avatar/CharacterPartType.h"

namespace brisora {

class CharacterSpriteContainer {
 public:
  // Base code of each type 1..22, indexed by type - 1.
  static constexpr std::array<int, 22> kPartCodes = {
      120000, 130000, 140000, 150000, 160000, 170000, 210000, 220000, 230000, 240000, 250000,
      260000, 270000, 280000, 290000, 300000, 310000, 320000, 330000, 340000, 350000, 360000};

  // The base code of `type`; 0 for SKIN and any value outside 1..22.
  static int GetPartCode(CharacterPartType type);
  // The type whose base code is `code` rounded down to its ten thousands; SKIN when none.
  static CharacterPartType TypeOfCode(int code);
};

}  // namespace brisora
