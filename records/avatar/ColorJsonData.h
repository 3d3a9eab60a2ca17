#pragma once
// One row of a colour palette: its number and 0..255 components.

#include "platform/core/Math.h"
#include "platform/data/Json.h"

namespace brisora {

struct ColorJsonData {
  int idx = 0;
  int r = 0, g = 0, b = 0;
  platform::Color Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
};
BRISORA_RECORD(ColorJsonData, idx, r, g, b)

}  // namespace brisora
