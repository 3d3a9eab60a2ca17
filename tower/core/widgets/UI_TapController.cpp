/*
 * Keeps a list of buttons and a list of panels in step with one index. Start, OnEnable and
 * ClickTap all go through UpdateTapPanel, which pairs button and panel by position and loops over
 * the length of the button list.
 */
#include "tower/core/widgets/UI_TapController.h"

#include "tower/core/managers/M_SoundManager.h"

namespace brisora {

void UI_TapController::Start() {
  isExcutedStart = true;
  if (!isInitOnStart) return;
  // With -1 the start tab counts as a change, so the unforced call isn't turned away when
  // nowTapIndex already equals startTapIndex.
  nowTapIndex = -1;
  UpdateTapPanel(startTapIndex, false);
}

void UI_TapController::OnEnable() {
  // An activation that comes before Start is left to Start.
  if (!isInitOnEnable || !isExcutedStart) return;
  int tab = startTapIndex;
  if (isOnEnableWithTapIndex >= 0)
    tab = isOnEnableWithTapIndex;
  else if (isMaintainIndexOnUpdate && nowTapIndex >= 0)
    tab = nowTapIndex;
  nowTapIndex = tab;
  UpdateTapPanel(tab, true);
  // The requested tab serves one activation only.
  isOnEnableWithTapIndex = -1;
}

void UI_TapController::OnDisable() {
  for (size_t i = 0; i < tapPanelList.size(); ++i) ShowPanel(i, false);
}

void UI_TapController::ShowPanel(size_t i, bool show) {
  if (i < tapPanelList.size())
    if (platform::GameObject* panel = tapPanelList[i].get()) panel->SetActive(show);
}

bool UI_TapController::UpdateTapPanel(int index, bool force) {
  if (index == nowTapIndex && !isPossibleReselect && !force) return false;
  if (index < 0) {
    for (size_t i = 0; i < tapButtonList.size(); ++i) {
      if (UI_TapButton* button = tapButtonList[i].get()) button->onInactive.Invoke();
      ShowPanel(i, false);
    }
    return false;
  }
  const bool changed = index != nowTapIndex;
  nowTapIndex = index;
  // Listeners run before the loop, which reads nowTapIndex afresh, so a listener that changes the
  // index also changes the tab shown.
  onChangeTap.Invoke(index);
  for (size_t i = 0; i < tapButtonList.size(); ++i) {
    const bool shown = static_cast<int>(i) == nowTapIndex;
    if (UI_TapButton* button = tapButtonList[i].get()) button->ControlActiveTap(shown);
    ShowPanel(i, shown);
  }
  return changed;
}

void UI_TapController::ClickTap(int index) {
  if (!UpdateTapPanel(index, false)) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
}

}  // namespace brisora
