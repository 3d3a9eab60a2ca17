#pragma once
// The quest state of the user record: one counter per quest goal and the daily and normal quest
// lines (absent until the quest engine draws them).

#include <optional>
#include <vector>

namespace brisora {

struct QuestProgressData {
  int mainIndex = 0;
  int subIndex = 0;
};

struct UserQuestData {
  static constexpr int kGoalCount = 20;

  std::optional<std::vector<QuestProgressData>> dailyProgressDatas;
  std::optional<std::vector<QuestProgressData>> normalProgressDatas;
  std::optional<std::vector<int>> questProgress = std::vector<int>(kGoalCount, 0);

  const QuestProgressData* GetNormalDataToMainIndex(int index) const;
};

}  // namespace brisora
