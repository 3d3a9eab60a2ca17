#pragma once
// One step of the heart pass ladder: its goal, a bar from the previous goal to its own and its
// reward button, claimable once the received hearts reach the goal.

#include <functional>

#include "lobby/rewards/HeartPassSetting.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class HeartPassStepPanel : public platform::Behaviour<HeartPassStepPanel> {
 public:
  static constexpr float kWidth = 260;

  platform::Weak<platform::ui::RectTransform> progressBar;  // scene: its width is the fill
  platform::Weak<platform::ui::Label> textGoal;             // scene
  platform::Weak<platform::ui::Label> rewardValue;          // scene
  platform::Weak<platform::ui::Image> rewardImage;  // scene: the reward's picture
  platform::Weak<platform::ui::Button> rewardButton;        // scene
  platform::Weak<platform::GameObject> checkIcon;           // scene: claimed
  platform::Weak<platform::GameObject> blackPanel;          // scene: dim layer
  HeartPassData data;
  bool processingBar = false;
  ResultType look = ResultType::NONE;
  // Runs after a claim (the lobby refreshes its profile area).
  std::function<void()> onClaimed;

  void InitPanel(const HeartPassSetting& setting, int step);
  void UpdatePanel(const HeartPassSetting& setting, int hearts);
  void OnClickedReceiveReward();
  float fill() const { return fill_; }

  static HeartPassStepPanel* Build(platform::GameObject* parent, int step);

 private:
  void UpdateHeartPanel(ResultType result);
  void Pay() const;
  float fill_ = 0;
};

}  // namespace brisora
