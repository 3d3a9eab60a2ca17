#pragma once
// The fixed numbering of avatar parts: each part type's base item code and member name. Plain tables,
// shared by the records, the online stores and the part catalogues (which forward their statics here).

#include <array>
#include <optional>
#include <string_view>

#include "records/avatar/CharacterPartType.h"

namespace brisora {

class CharacterPartCodes {
 public:
  // Base code of each type 1..22, indexed by type - 1.
  static constexpr std::array<int, 22> kPartCodes = {
      120000, 130000, 140000, 150000, 160000, 170000, 210000, 220000, 230000, 240000, 250000,
      260000, 270000, 280000, 290000, 300000, 310000, 320000, 330000, 340000, 350000, 360000};
  // Every code of a type lies below its base code plus this.
  static constexpr int kCodeRange = 10000;

  // The base code of `type`; 0 for SKIN and any value outside 1..22.
  static int GetPartCode(CharacterPartType type);
  // The type whose base code is `code` rounded down to its ten thousands; SKIN when none.
  static CharacterPartType TypeOfCode(int code);
  // The member name of `type` ("HAIR_FRONT"); empty for a value outside 0..22.
  static std::string_view GetPartTypeName(CharacterPartType type);
  // The type of a member name (exact match); none for any other text.
  static std::optional<CharacterPartType> ParsePartType(std::string_view name);
};

}  // namespace brisora
