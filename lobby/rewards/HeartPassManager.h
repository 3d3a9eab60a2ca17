#pragma once
// The heart pass on the quest screen: a scrollable row of ladder steps measured against the
// stored total of hearts received; opening the quest screen refreshes it and scrolls to the first
// step in progress.

#include <functional>
#include <vector>

#include "lobby/rewards/HeartPassSetting.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class HeartPassStepPanel;

class HeartPassManager : public platform::Behaviour<HeartPassManager> {
 public:
  HeartPassSetting heartPassSetting = HeartPassSetting::Default();  // scene
  platform::Weak<platform::ui::ScrollRect> scrollRect;              // scene
  platform::Weak<platform::ui::RectTransform> contentsRectTr;       // scene
  std::vector<platform::Weak<HeartPassStepPanel>> usingPanelList;
  int targetPanelIdx = 0;
  std::function<void()> onClaimed;  // set by the lobby

  void InitMgr();
  void OpenQuestPanel() { UpdateHeartPass(); }
  void UpdateHeartPass();

  // The ladder's row under `parent`.
  static HeartPassManager* Build(platform::GameObject* parent);
};

}  // namespace brisora
