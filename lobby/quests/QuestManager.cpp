#include "lobby/quests/QuestManager.h"

#include <string>

#include "platform/core/App.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

QuestManager& QuestManager::Instance() { return platform::App::Current().services().GetOrCreate<QuestManager>(); }

void QuestManager::CallQuestEvent(QuestGoalType type, int count) {
  QuestManager& q = Instance();
  if (!q.initialised_) return;
  q.progress_[static_cast<int>(type)] += count;
  q.OnUpdateQuestDataEvent.Invoke();
}

void QuestManager::ResetDailyQuestprogress() {
  LocalDataLoader& local = LocalDataLoader::Instance();
  LocalDataLoader::Batch batch;
  for (int i = 0; i < kQuestGoalTypeCount; ++i) local.SaveLocalData("quest_daily_progress_" + std::to_string(i), 0);
  local.SaveLocalData("CheckedDailyQuest", false);
}

void QuestManager::SetDailyQuest(int questCount, bool isSave) {
  if (questCount > 0) ++dailyQuestDraws_;
  OnUpdateQuestDataEvent.Invoke();
}

}  // namespace brisora
