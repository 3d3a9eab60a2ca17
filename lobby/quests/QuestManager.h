#pragma once
// The quest engine, one per App: daily lines (drawn each new day) and normal lines (every normal
// line of the table, made once per player), counters by goal (daily ones in the device's stored
// settings, normal ones in the user record), the completion notice and the claim.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "records/lobby/QuestGoalType.h"
#include "records/lobby/QuestInfo.h"
#include "records/online/UserQuestData.h"
#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Weak.h"

namespace brisora {

class QuestNoticeUI;

class QuestManager : public platform::Service {
 public:
  static QuestManager& Instance();
  static constexpr int DAILY_QUEST_COUNT = 3;

  // Runs once the backend has loaded the player: keeps the record's lines, or draws new ones.
  void Init();
  bool initialised() const { return isInit_; }

  // Dropped until Init; counts for the daily and the normal lines that ask for the goal, then
  // raises OnUpdateQuestDataEvent.
  static void CallQuestEvent(QuestGoalType goal, int count);
  // Counts for the normal lines only.
  void AddNormalQuestProgress(QuestGoalType goal, int count);

  void SetDailyQuest(int questCount, bool isSave);
  void ResetDailyQuestprogress();
  void SetNormalQuest();
  // Pays the step, moves its line to the next step and logs the claim.
  void RecieveReward(const QuestInfo& quest);
  bool HasClearQuest();

  int GetDailyQuestProgress(QuestGoalType goal) const;
  void SetDailyQuestProgress(QuestGoalType goal, int value);
  static std::string GetDailyQuestProgressKey(QuestGoalType goal);
  // The normal counter of a goal (0 when the record's array is short).
  int GetNormalQuestProgress(QuestGoalType goal) const;
  // The counter a step is measured against.
  int ProgressOf(const QuestInfo& quest) const;
  bool HasDailyQuestGoalType(QuestGoalType goal) const;
  bool HasNormalQuestGoalType(QuestGoalType goal) const;

  static void SetCheckedDailyQuest(bool value);
  static bool GetCheckedDailyQuest();
  void UpdateQuestProgress() { OnUpdateQuestDataEvent.Invoke(); }

  // Events reported after start-up, by goal, whether a line asked for them or not, and the number
  // of daily draws: what the raisers' tests read.
  int progress(QuestGoalType goal) const { return reported_[static_cast<size_t>(goal)]; }
  int dailyQuestDraws() const { return dailyQuestDraws_; }

  // The record's quest state (the user record's, or a spare one before sign-in).
  UserQuestData& Data();
  const UserQuestData& Data() const;
  void Seed(uint32_t seed) { rng_.seed(seed); }

  platform::Weak<QuestNoticeUI> questNoticeUI;
  platform::Event<> OnUpdateQuestDataEvent;
  platform::Event<> OnAddProgressEvent;
  platform::Event<> OnShowNewDailyQuestEvent;

 private:
  bool LoadProgressQuest();
  void CheckNullQuestData();
  void AddQuestProgressArray();
  void AddDailyQuestProgress(QuestGoalType goal, int count);
  void CheckClearNotice(QuestGoalType goal);
  void SaveDailyQuestDB();
  void SaveNormalQuestDB();
  void WriteQuestProgress();

  bool isInit_ = false;
  int dailyQuestDraws_ = 0;
  std::array<int, kQuestGoalTypeCount> reported_{};
  std::mt19937 rng_{std::random_device{}()};
  UserQuestData spare_;
};

}  // namespace brisora
