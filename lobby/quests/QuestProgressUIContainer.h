#pragma once
// The quest list: a fixed pool of rows, normal lines above daily ones, rebuilt when it opens and
// whenever the quest lines or counters change. The open list is published for the tutorial.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace platform {
class GameObject;
namespace ui {
class VerticalLayoutGroup;
}
}  // namespace platform

namespace brisora {

class QuestProgressUI;

class QuestProgressUIContainer : public platform::Behaviour<QuestProgressUIContainer> {
 public:
  static constexpr int kPoolSize = 8;

  // The list with its pool, in `window` at `box` height.
  static QuestProgressUIContainer* Build(platform::GameObject* window, float top, float height);

  std::vector<platform::Weak<QuestProgressUI>> questProgressUIPool;  // scene
  platform::Weak<platform::ui::VerticalLayoutGroup> verticalLayoutGroup;  // scene

  // The open list's rows and layout; empty (null) while no list is open.
  static const std::vector<platform::Weak<QuestProgressUI>>& CurrentProgressUIPool();
  static platform::ui::VerticalLayoutGroup* CurrentVerticalLayoutGroup();

  void Init();
  void UpdateQuestProgressUI() { Init(); }
  void ResetQuestList();

  void OnEnable() override;
  void OnDisable() override;

 private:
  QuestProgressUI* FirstInactive() const;

  platform::Subscription updates_;
};

}  // namespace brisora
