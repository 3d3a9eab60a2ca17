#pragma once
// A whole daily reward state: the server's list with its switch, or the player's progress.

#include <vector>

#include "records/online/DailyRewardData.h"

namespace brisora {

struct DailyRewardState {
  static constexpr int kEntryCount = 25;

  bool active = false;
  int dRV = 0;
  int dailyJoinCount = 0;
  std::vector<DailyRewardData> dailyRewardDatas;

  // Version 0, day count 0 and 25 new entries; `active` is kept.
  void InitDailyRewadState() {
    dRV = 0;
    dailyJoinCount = 0;
    dailyRewardDatas.assign(kEntryCount, DailyRewardData());
  }
};

}  // namespace brisora
