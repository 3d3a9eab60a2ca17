/*
 * Fills a fixed set of quest rows from the quest manager's data. Enabling the list fills the rows,
 * publishes them with their layout through an app service and subscribes to the update event,
 * which runs the same refill; disabling empties the published pool and drops the subscription.
 * Rows are reused after Build, and a row's active flag alone tells whether it is free.
 */
#include "lobby/quests/QuestProgressUIContainer.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "lobby/quests/QuestInfoContainer.h"
#include "lobby/quests/QuestManager.h"
#include "lobby/quests/QuestProgressUI.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace brisora {

namespace {

// Kept in a service so that the static getters need no list instance. The references are weak, so
// readers must check each row for null.
struct OpenList : platform::Service {
  std::vector<platform::Weak<QuestProgressUI>> pool;
  platform::Weak<platform::ui::VerticalLayoutGroup> layout;
};
OpenList& Open() { return platform::App::Current().services().GetOrCreate<OpenList>(); }

}  // namespace

QuestProgressUIContainer* QuestProgressUIContainer::Build(platform::GameObject* window, float top, float height) {
  using K = UiKit;
  // The list is placed by its centre: a top of 400 and a height of 600 give y = 100.
  platform::GameObject* list = K::Rect("questList", window, {{900, height}, {0, top - height / 2}});
  auto* layout = list->AddComponent<platform::ui::VerticalLayoutGroup>();
  layout->set_spacing(12);
  layout->set_childAlignment(platform::ui::TextAnchor::UpperCenter);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  auto* container = list->AddComponent<QuestProgressUIContainer>();
  container->verticalLayoutGroup = layout;
  for (int i = 0; i < kPoolSize; ++i)
    container->questProgressUIPool.emplace_back(QuestProgressUI::Build(list, ("questRow" + std::to_string(i)).c_str()));
  return container;
}

const std::vector<platform::Weak<QuestProgressUI>>& QuestProgressUIContainer::CurrentProgressUIPool() { return Open().pool; }
platform::ui::VerticalLayoutGroup* QuestProgressUIContainer::CurrentVerticalLayoutGroup() { return Open().layout.get(); }

void QuestProgressUIContainer::OnEnable() {
  Init();
  Open().pool = questProgressUIPool;
  Open().layout = verticalLayoutGroup;
  updates_ = QuestManager::Instance().OnUpdateQuestDataEvent.Subscribe(this, [this] { UpdateQuestProgressUI(); });
}

void QuestProgressUIContainer::OnDisable() {
  Open().pool.clear();
  updates_ = {};
}

QuestProgressUI* QuestProgressUIContainer::FirstInactive() const {
  for (const auto& row : questProgressUIPool)
    if (QuestProgressUI* r = row.get(); r && !r->gameObject()->activeSelf()) return r;
  return nullptr;
}

void QuestProgressUIContainer::Init() {
  // Hiding every row first marks the whole pool as free, so FirstInactive hands rows out from the
  // top again.
  for (const auto& row : questProgressUIPool)
    if (QuestProgressUI* r = row.get()) r->gameObject()->SetActive(false);
  const UserQuestData& q = QuestManager::Instance().Data();
  for (const auto* lines : {&q.normalProgressDatas, &q.dailyProgressDatas}) {
    if (!*lines) continue;
    for (const QuestProgressData& line : **lines) {
      QuestProgressUI* row = FirstInactive();
      // Lines beyond the last free row are left out.
      if (!row) return;
      // Activated before SetQuest, which may hide the row again for a missing quest or a finished
      // line. That row is then free for the next line, so no gap is left in the list.
      row->gameObject()->SetActive(true);
      row->SetQuest(QuestInfoContainer::GetQuestToIndex(line.mainIndex, line.subIndex));
    }
  }
}

void QuestProgressUIContainer::ResetQuestList() { QuestManager::Instance().SetDailyQuest(QuestManager::DAILY_QUEST_COUNT, true); }

}  // namespace brisora
