#pragma once
// The quest engine's entry point for progress events and the daily chores. (First version: counts
// events once the engine is initialised and resets the stored daily counters; drawing quest lines
// comes with the lobby.)

#include <array>

#include "records/lobby/QuestGoalType.h"
#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class QuestManager : public platform::Service {
 public:
  static QuestManager& Instance();
  static constexpr int DAILY_QUEST_COUNT = 3;

  // Ignored until Init; adds `count` to the goal's progress and raises OnUpdateQuestDataEvent.
  static void CallQuestEvent(QuestGoalType type, int count);
  void Init() { initialised_ = true; }
  bool initialised() const { return initialised_; }
  int progress(QuestGoalType type) const { return progress_[static_cast<int>(type)]; }

  // Zeroes the stored daily counter of every goal and clears "CheckedDailyQuest".
  void ResetDailyQuestprogress();
  // New daily quest lines (first version: only counted and announced).
  void SetDailyQuest(int questCount, bool isSave);
  int dailyQuestDraws() const { return dailyQuestDraws_; }

  platform::Event<> OnUpdateQuestDataEvent;

 private:
  bool initialised_ = false;
  int dailyQuestDraws_ = 0;
  std::array<int, kQuestGoalTypeCount> progress_{};
};

}  // namespace brisora
