#pragma once
// Quest progress raised below the lobby, where the quest counter lives (the avatar slots, the world and
// its activities count towards quests). The composition root installs the counter per App; until it
// does, progress goes nowhere.

#include <functional>

#include "records/lobby/QuestGoalType.h"

namespace brisora {

class QuestEvents {
 public:
  using CallFn = std::function<void(QuestGoalType type, int count)>;

  static void Install(CallFn call);
  static void CallQuestEvent(QuestGoalType type, int count);
};

}  // namespace brisora
