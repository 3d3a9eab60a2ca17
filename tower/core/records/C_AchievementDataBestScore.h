#pragma once
// One best-score reward (editor data; the data manager keys it by targetScore).

#include "tower/core/types/AchievementTypes.h"

namespace brisora {

struct C_AchievementDataBestScore {
  int beforeTargetScore = 0;
  int targetScore = 0;
  AchievementRewardType rewardType = AchievementRewardType::Coin;
  int rewardAmount = 0;
  int rewardItemId = 0;
};

}  // namespace brisora
