#pragma once
// The operators' settings of the garden flowers (worldGame/gardenFlower); step durations in seconds.

#include <vector>

#include "records/online/GardenFlowerRewardInfo.h"

namespace brisora {

struct GardenFlowerInfoData {
  float min_sprout_t = 0, max_sprout_t = 0;
  float min_s_f_t = 0, max_s_f_t = 0;
  float min_m_f_t = 0, max_m_f_t = 0;
  float min_l_f_t = 0;
  float wilt_t = 0;
  float g_f_rate = 0;  // chance in percent of a golden flower instead of a large one
  std::vector<GardenFlowerRewardInfo> rewardInfos;
};

}  // namespace brisora
