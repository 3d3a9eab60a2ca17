#pragma once
// The look of one gacha product's information page, set in the scene: its background colour and
// the outline colour of its name and item labels.

#include <vector>

#include "platform/core/Math.h"

namespace brisora {

struct GachaImageInfo {
  int productIndex = 0;
  platform::Color backgroundColor = platform::Color::White();
  platform::Color outlineColor = platform::Color::Black();
  platform::Color textOutlineColor = platform::Color::Black();

  // The first record of that product code; null when there is none.
  static const GachaImageInfo* FindProductIndex(const std::vector<GachaImageInfo>& info, int productIndex) {
    for (const GachaImageInfo& i : info)
      if (i.productIndex == productIndex) return &i;
    return nullptr;
  }
};

}  // namespace brisora
