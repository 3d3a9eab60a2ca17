#pragma once
// A hair tint as the avatar record stores it: r, g, b, a floats between 0 and 1.

#include "platform/core/Math.h"
#include "platform/data/Json.h"

namespace brisora {

struct CharacterColor {
  float r = 1, g = 1, b = 1, a = 1;
  platform::Color ToColor() const { return {r, g, b, a}; }
  static CharacterColor FromBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
  bool operator==(const CharacterColor&) const = default;
};
BRISORA_RECORD(CharacterColor, r, g, b, a)

}  // namespace brisora
