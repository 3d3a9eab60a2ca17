#pragma once
// One quest of the quest mode: its kind, the aims it is measured against, how far it has come,
// and whether it is done (a done quest is never completed again).

#include "minigames/questgame/PlumQuestType.h"

namespace brisora {

struct QuestProgress {
  PlumQuestType plumQuestType = PlumQuestType::None;
  int aimProgress = 0;
  int nowProgress = 0;
  int aimCount = 0;
  bool isCompleted = false;

  QuestProgress() = default;
  QuestProgress(PlumQuestType kind, int count, int progress) : plumQuestType(kind), aimProgress(progress), aimCount(count) {}
  void Complete() { isCompleted = true; }
  bool IsCompleted() const { return isCompleted; }
};

}  // namespace brisora
