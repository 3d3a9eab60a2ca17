#pragma once
// What the stage mode's display shows, kept as state the screen draws: the moves left, the stage
// and its target, the score counting up to the total in 0.5 s (and the best-score highlight once
// it passes the stored best), the target gauge whose key lights when a tween fills it, the
// focused group's size and points, the banners, the stage alarm before each deal, the balloon,
// the two tutorial bubbles and the change-colour panel.

#include <cstdint>
#include <functional>
#include <string>

#include "minigames/blocks/BoardRoutine.h"
#include "minigames/blocks/O_Block.h"
#include "minigames/oncegame/PopResultShow.h"
#include "minigames/stage/UI_StageBalloon.h"

namespace brisora {

class S_UIController_MainGame {
 public:
  static constexpr float kGaugeSeconds = 0.1f;
  static constexpr float kCountUpRate = 2;  // a count-up takes 1 / rate seconds

  struct GroupPanel {
    bool shown = false;
    int blockCount = 0;
    int gainScore = 0;
    BlockType blockType = BlockType::Blue;
  };
  struct ColorPanel {
    bool open = false;
    BlockCell cell{0, 0};
    BlockType focusColor = BlockType::Blue;
  };

  explicit S_UIController_MainGame(uint64_t seed) : stageBalloon(seed) {}

  void UpdateRemainPopCountText(int n) { remainPopCount_ = n; }
  void UpdateScore(int totalScore);
  void UpdateTargetScoreGauge(float fillRate, bool isImmediate);
  void UpdateStage(int n) { stage_ = n; }
  void UpdateTargetScore(int n) { targetScore_ = n; }
  void ControlActiveFocusingBlockCountPanel(bool isActive, int blockCount, int gainScore, BlockType blockType);
  void ControlActiveStageAlarmPanel(bool isActive, std::function<void()> callback, int targetStage, int targetScore);
  void ActiveMainGameShow(MainGameShowType type) { showPanel.ActiveMainGameShow(type); }
  bool IsShowPlaying() const { return showPanel.IsPlaying(); }
  void ControlActiveTutorialPanel1(bool isActive);
  void ControlActiveTutorialPanel2(bool isActive);
  void ControlActiveChangeColorPanel(bool isActive, BlockCell cell, BlockType focusColor) {
    colorPanel_ = {isActive, cell, focusColor};
  }
  void Tick(float dt);

  // The stored best the score is measured against.
  int topScore = 0;
  bool isTutorial = false;
  PopResultShow showPanel;
  UI_StageBalloon stageBalloon;

  int RemainPopCount() const { return remainPopCount_; }
  int Stage() const { return stage_; }
  int TargetScore() const { return targetScore_; }
  int ShownScore() const { return nowShowTotalScore_; }
  bool OverTopScore() const { return overTopScore_; }
  float GaugeFill() const { return gauge_; }
  bool KeyLit() const { return keyLit_; }
  int KeyLightCount() const { return keyLightCount_; }
  const GroupPanel& Group() const { return group_; }
  const ColorPanel& ChangeColor() const { return colorPanel_; }
  bool StageAlarmShown() const { return stageAlarm_; }
  bool TargetAlarmShown() const { return targetAlarm_; }
  bool Bubble1() const { return bubble1_; }
  bool Bubble2() const { return bubble2_; }

 private:
  int remainPopCount_ = 0, stage_ = 0, targetScore_ = 0;
  int nowShowTotalScore_ = 0, countFrom_ = 0, countTo_ = 0;
  float countAge_ = 0;
  bool overTopScore_ = false;
  float gauge_ = 1, gaugeFrom_ = 1, gaugeTo_ = 1, gaugeAge_ = 0, gaugeSeconds_ = 0;
  bool lightsWhenFilled_ = false, keyLit_ = false;
  int keyLightCount_ = 0;
  GroupPanel group_;
  ColorPanel colorPanel_;
  BoardRoutine alarm_;
  bool stageAlarm_ = false, targetAlarm_ = false;
  bool bubble1_ = false, bubble2_ = false;
};

}  // namespace brisora
