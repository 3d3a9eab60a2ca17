#pragma once
// The operators' settings of the golden goose (worldGame/goldenGoose).

namespace brisora {

struct GoldenGooseData {
  bool active = false;
  int minSec = 0, maxSec = 0;          // wait before an egg is spawned, seconds
  int minCoin = 0, maxCoin = 0;        // coin reward range
  int minCristal = 0, maxCristal = 0;  // crystal reward range
  int minRate = 0, maxRate = 0;        // range of the roll that chooses crystals or coins
};

}  // namespace brisora
