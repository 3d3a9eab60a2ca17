#pragma once
// Today's daily achievements: four of one colour kind, BlockPop, ClearQuest, PlayMainGame and
// EditRoom, in that order. A new day draws a new list and resets those kinds' progress.
// Stored as {"list": {"d<kind>": {"achievementId"}}, "isRefresh", "updateTime"}.

#include <functional>
#include <vector>

#include "platform/data/Json.h"
#include "tower/core/records/LastUpdateTimeData.h"
#include "tower/core/types/AchievementTypes.h"

namespace brisora {

struct TowerRecordContext;

class C_DailyAchievementData {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;

  LastUpdateTimeData dailyAchievementLastUpdateTime;
  std::vector<AchievementKind> dailyAchievementList;
  bool isRefreshToday = false;
  TowerRecordContext* context = nullptr;

  void Init();
  bool IsRefreshToday() const { return isRefreshToday; }
  std::vector<AchievementKind> GetDailyAchievementList() const;
  void SetDailyAchievementData(const Json& parsingData);
  void UpdateDailyAchievementData(bool isForceUpdate, Callback callback = {}, bool isSave = true);
  static Json ListToJson(const std::vector<AchievementKind>& list);
  Json ToJson() const;
};

}  // namespace brisora
