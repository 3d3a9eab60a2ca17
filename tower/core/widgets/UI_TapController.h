#pragma once
// Tabs: one shown at a time, its button told active and the others inactive. A press on the shown
// tab does nothing unless reselection is allowed (then it redraws, silently); a press that changes
// the tab plays the click. Index -1 hides every panel and keeps the current index. On activation
// (when isInitOnEnable) it shows the tab asked for with OnEnableWithTapIndex, else the current one
// (isMaintainIndexOnUpdate) or the start tab; on deactivation it hides every panel.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "tower/core/widgets/UI_TapButton.h"

namespace brisora {

class UI_TapController : public platform::Behaviour<UI_TapController> {
 public:
  platform::Event<int> onChangeTap;
  std::vector<platform::Weak<UI_TapButton>> tapButtonList;
  std::vector<platform::Weak<platform::GameObject>> tapPanelList;
  int nowTapIndex = -1;
  int startTapIndex = 0;
  bool isInitOnEnable = false, isInitOnStart = true, isMaintainIndexOnUpdate = false, isPossibleReselect = false;
  bool isExcutedStart = false;
  int isOnEnableWithTapIndex = -1;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickTap(int index);
  bool UpdateTapPanel(int index, bool force);
  void UpdateStartTapPanel() { UpdateTapPanel(startTapIndex, false); }
  void OnEnableWithTapIndex(int index) { isOnEnableWithTapIndex = index; }
  void ChangeNowTapIndex(int index) { nowTapIndex = index; }

 private:
  void ShowPanel(size_t i, bool show);
};

}  // namespace brisora
