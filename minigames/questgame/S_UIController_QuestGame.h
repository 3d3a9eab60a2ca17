#pragma once
// What the quest mode's display shows, kept as state the screen draws: the focused group's size,
// the quest panel with the quest's text (hidden while the text is empty), the quest alarm shown
// before play and the banners.

#include <string>

#include "minigames/oncegame/PopResultShow.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

class S_UIController_QuestGame {
 public:
  struct Panel {
    bool shown = false;
    std::string text;
  };

  void ControlActiveFocusingBlockCountPanel(bool isActive, int blockCount, BlockType blockType) {
    focusShown_ = isActive, focusCount_ = blockCount, focusType_ = blockType;
  }
  void ControlActiveQuestPanel(bool isActive, const std::string& text) { Show(questPanel_, isActive, text, true); }
  void ControlActiveQuestAlarmPanel(bool isActive, const std::string& text) { Show(alarmPanel_, isActive, text, false); }
  void PunchRotateQuestAlarmRewardImage() { ++alarmPunches_; }
  void ActiveMainGameShow(MainGameShowType type) { showPanel.ActiveMainGameShow(type); }
  void Tick(float dt) { showPanel.Tick(dt); }

  PopResultShow showPanel;

  bool FocusShown() const { return focusShown_; }
  int FocusCount() const { return focusCount_; }
  BlockType FocusType() const { return focusType_; }
  const Panel& QuestPanel() const { return questPanel_; }
  const Panel& AlarmPanel() const { return alarmPanel_; }
  int QuestPanelPunches() const { return questPunches_; }
  int AlarmPunches() const { return alarmPunches_; }

 private:
  void Show(Panel& panel, bool isActive, const std::string& text, bool punch) {
    if (!isActive || text.empty()) {
      panel.shown = false;
      return;
    }
    panel = {true, text};
    if (punch) ++questPunches_;
  }

  bool focusShown_ = false;
  int focusCount_ = 0;
  BlockType focusType_ = BlockType::Red;
  Panel questPanel_, alarmPanel_;
  int questPunches_ = 0, alarmPunches_ = 0;
};

}  // namespace brisora
