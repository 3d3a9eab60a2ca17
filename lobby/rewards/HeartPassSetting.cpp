/*
 * Supplies the built-in ladder of seven steps, whose idx values equal their positions and whose
 * goals rise from 10 to 300, as the bar and scroll calculations need.
 */
#include "lobby/rewards/HeartPassSetting.h"

namespace brisora {

const HeartPassSetting& HeartPassSetting::Default() {
  static const HeartPassSetting setting{{
      {0, RewardType::CRYSTAL, "30", 10},
      {1, RewardType::COIN, "1000", 30},
      {2, RewardType::CRYSTAL, "50", 60},
      {3, RewardType::COIN, "3000", 100},
      {4, RewardType::CRYSTAL, "100", 150},
      {5, RewardType::COIN, "5000", 220},
      {6, RewardType::CRYSTAL, "200", 300},
  }};
  return setting;
}

}  // namespace brisora
