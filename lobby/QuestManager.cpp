/*
 * Keeps one progress counter per goal type, in a service created on first use.
 */
#include "lobby/QuestManager.h"

#include "platform/core/App.h"

namespace brisora {

QuestManager& QuestManager::Instance() { return platform::App::Current().services().GetOrCreate<QuestManager>(); }

void QuestManager::CallQuestEvent(QuestGoalType type, int count) {
  QuestManager& q = Instance();
  if (!q.initialised_) return;
  q.progress_[static_cast<int>(type)] += count;
  // Raised after the addition, so listeners that call progress() read the new total.
  q.OnUpdateQuestDataEvent.Invoke();
}

}  // namespace brisora
