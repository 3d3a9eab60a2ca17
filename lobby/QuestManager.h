#pragma once
// The quest engine's entry point for progress events. (First version: counts events once the
// engine is initialised; the quest lines come with the lobby.)

#include <array>

#include "lobby/QuestGoalType.h"
#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class QuestManager : public platform::Service {
 public:
  static QuestManager& Instance();

  // Ignored until Init; adds `count` to the goal's progress and raises OnUpdateQuestDataEvent.
  static void CallQuestEvent(QuestGoalType type, int count);
  void Init() { initialised_ = true; }
  bool initialised() const { return initialised_; }
  int progress(QuestGoalType type) const { return progress_[static_cast<int>(type)]; }

  platform::Event<> OnUpdateQuestDataEvent;

 private:
  bool initialised_ = false;
  std::array<int, kQuestGoalTypeCount> progress_{};
};

}  // namespace brisora
