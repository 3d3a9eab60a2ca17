#pragma once
// One row of the quest list: the current step of a line with its progress, its reward and either
// the claim button or, for a video goal not yet reached, the video button.

#include <optional>

#include "records/lobby/QuestInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace platform

namespace brisora {

class QuestProgressUI : public platform::Behaviour<QuestProgressUI> {
 public:
  // A hidden row under `list`, named `name`.
  static QuestProgressUI* Build(platform::GameObject* list, const char* name);

  platform::Weak<platform::ui::Label> titleText, scriptText, goalText;  // scene
  platform::Weak<platform::ui::Image> progressSlider;                   // scene
  platform::Weak<platform::ui::Button> rewardButton;                    // scene
  platform::Weak<platform::ui::Label> rewardButtonText;                 // scene
  platform::Weak<platform::ui::Image> rewardImage;                      // scene
  platform::Weak<platform::ui::Label> rewardText;                       // scene
  platform::Weak<platform::GameObject> dailyImage;                      // scene
  platform::Weak<platform::ui::Button> adsButton;                       // scene

  // Shows `quest`, or hides the row for none or a finished line.
  void SetQuest(const QuestInfo* quest);
  const QuestInfo* CurrentQuestInfo() const { return currentQuestInfo_ ? &*currentQuestInfo_ : nullptr; }
  platform::ui::Button* RewardButton() const { return rewardButton.get(); }
  bool IsClearDailyMainIndex() const;
  bool IsClearNormalMainIndex() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void GetReward();
  void ShowWatchAdQuest();
  void SetProgressBar(int count);
  void SetRewardButton(int count);
  void CheckWatchAdQuest(int count);
  void FlyReward() const;

  std::optional<QuestInfo> currentQuestInfo_;
};

}  // namespace brisora
