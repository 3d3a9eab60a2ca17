#pragma once
// One reward row of the garden flowers.

#include <string>

namespace brisora {

struct GardenFlowerRewardInfo {
  float rate = 0;
  std::string type;
  int max_v = 0;
  int min_v = 0;
  int v = 0;
};

}  // namespace brisora
