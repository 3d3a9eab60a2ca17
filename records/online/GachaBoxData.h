#pragma once
// A part a gacha box can give.

namespace brisora {

struct GachaBoxData {
  int indexGachaBox = 0;
  int item = 0;
  float probability = 0;
};

}  // namespace brisora
