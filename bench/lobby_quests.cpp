// Cost of one quest event (the raise every subsystem makes): the engine walks the current steps
// of 3 daily and 10 normal lines, counts, and announces. Target: well under 10 us.

#include <benchmark/benchmark.h>

#include <vector>

#include "lobby/quests/QuestInfoContainer.h"
#include "lobby/quests/QuestManager.h"
#include "platform/core/Harness.h"

using namespace brisora;

namespace {

std::vector<QuestInfo> Table() {
  std::vector<QuestInfo> rows;
  for (int line = 0; line < 10; ++line)
    for (int step = 1; step <= 9; ++step) {
      QuestInfo q{line < 3 ? "DAILY" : "NORMAL", line < 3 ? 1001 + line : 2001 + line - 3, step, "COIN", 100};
      q.questGoalType = std::string(QuestGoalTypeName(static_cast<QuestGoalType>((line + step) % kQuestGoalTypeCount)));
      q.questGoalAmount = 1000000;
      rows.push_back(q);
    }
  return rows;
}

void BM_QuestEvent(benchmark::State& state, QuestGoalType goal) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  QuestInfoContainer::SetDatas(Table());
  QuestManager& q = QuestManager::Instance();
  q.Seed(1);
  q.Init();
  for (auto _ : state) QuestManager::CallQuestEvent(goal, 1);
}

}  // namespace

BENCHMARK_CAPTURE(BM_QuestEvent, asked_goal, QuestGoalType::SEND_HEART);
BENCHMARK_CAPTURE(BM_QuestEvent, unasked_goal, QuestGoalType::WATCH_AD);
BENCHMARK_MAIN();
