/*
 * Walks an achievement through parallel lists of aims and rewards, with one index pointing into
 * both. Nothing here advances the index by itself; callers read the step and then set index and
 * value together.
 */
#pragma once
// One achievement: its definition (editor data) and the player's progress through its steps.

#include <string>
#include <vector>

#include "tower/core/types/AchievementTypes.h"

namespace brisora {

struct C_AchievementData {
  AchievementType type = AchievementType::General;
  AchievementKind kind = AchievementKind::BlockPop;
  AchievementRewardType rewardType = AchievementRewardType::Coin;
  std::string title;
  std::string description;
  std::vector<int> aimValue;
  std::vector<int> rewardAmount;
  // Equals aimValue.size() once the last step is done.
  int nowProcessIndex = 0;
  int nowProcessValue = 0;

  bool IsComplete() const { return nowProcessIndex >= static_cast<int>(aimValue.size()); }
  // With aims {10, 30}, index 1 gives 30 and index 2 gives -1.
  int NowAimProcessValue() const { return IsComplete() ? -1 : aimValue[nowProcessIndex]; }
  int NowRewardAmount() const {
    return IsComplete() || nowProcessIndex >= static_cast<int>(rewardAmount.size()) ? -1 : rewardAmount[nowProcessIndex];
  }
  void SetNowProcess(int index, int value) {
    nowProcessIndex = index;
    nowProcessValue = value;
  }
  int NowProcessIndex() const { return nowProcessIndex; }
  int NowProcessValue() const { return nowProcessValue; }
};

}  // namespace brisora
