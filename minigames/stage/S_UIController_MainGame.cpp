/*
 * Holds the state the screen draws and spreads sudden changes over time. A new score or gauge fill
 * is stored as a start and an end value, and Tick moves the shown value between them. Tick also
 * drives the alarm, the balloon and the banner, so without it nothing animates and the alarm's
 * callback never runs.
 */
#include "minigames/stage/S_UIController_MainGame.h"

#include <algorithm>

namespace brisora {

void S_UIController_MainGame::UpdateScore(int totalScore) {
  // Counting restarts from the score on show, so a second gain during a count carries on without a
  // jump.
  countFrom_ = nowShowTotalScore_, countTo_ = totalScore, countAge_ = 0;
}

void S_UIController_MainGame::UpdateTargetScoreGauge(float fillRate, bool isImmediate) {
  if (fillRate == 0) keyLit_ = false;
  const bool wasFull = gauge_ >= 1;
  const float target = std::min(fillRate, 1.0f);
  if (isImmediate) {
    gauge_ = gaugeFrom_ = gaugeTo_ = target, gaugeSeconds_ = 0, lightsWhenFilled_ = false;
    return;
  }
  gaugeFrom_ = gauge_, gaugeTo_ = target, gaugeAge_ = 0, gaugeSeconds_ = kGaugeSeconds;
  // Only a tween from below full up to full lights the key; a gauge that was already full does not
  // count again.
  lightsWhenFilled_ = !wasFull && fillRate >= 1;
}

void S_UIController_MainGame::ControlActiveFocusingBlockCountPanel(bool isActive, int blockCount, int gainScore,
                                                                   BlockType blockType) {
  group_ = isActive ? GroupPanel{true, blockCount, gainScore, blockType} : GroupPanel{};
}

void S_UIController_MainGame::ControlActiveStageAlarmPanel(bool isActive, std::function<void()> callback,
                                                           int targetStage, int) {
  if (!isActive || targetStage == 0) {
    stageAlarm_ = targetAlarm_ = false;
    return;
  }
  // The target appears 0.1 s after the stage, both go at 1.1 s and the callback runs at 1.3 s.
  alarm_.Clear();
  alarm_.Then([this] { stageAlarm_ = true; });
  alarm_.Wait(0.1f);
  alarm_.Then([this] { targetAlarm_ = true; });
  alarm_.Wait(1);
  alarm_.Then([this] { stageAlarm_ = targetAlarm_ = false; });
  alarm_.Wait(0.2f);
  alarm_.Then([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void S_UIController_MainGame::ControlActiveTutorialPanel1(bool isActive) {
  if (!isTutorial) return;
  bubble1_ = isActive;
  if (isActive) bubble2_ = false;
}

void S_UIController_MainGame::ControlActiveTutorialPanel2(bool isActive) {
  if (!isTutorial) return;
  bubble2_ = isActive;
  if (isActive) bubble1_ = false;
}

void S_UIController_MainGame::Tick(float dt) {
  if (nowShowTotalScore_ != countTo_) {
    countAge_ += dt;
    // At rate 2, t is 0.5 after 0.25 s, so a count from 1000 to 3000 then shows 2000.
    const float t = std::min(1.0f, countAge_ * kCountUpRate);
    nowShowTotalScore_ = static_cast<int>(static_cast<float>(countFrom_) + static_cast<float>(countTo_ - countFrom_) * t);
    if (nowShowTotalScore_ == countTo_ && countTo_ > topScore) overTopScore_ = true;
  }
  if (gaugeAge_ < gaugeSeconds_) {
    gaugeAge_ = std::min(gaugeSeconds_, gaugeAge_ + dt);
    gauge_ = gaugeFrom_ + (gaugeTo_ - gaugeFrom_) * (gaugeAge_ / gaugeSeconds_);
    if (gaugeAge_ >= gaugeSeconds_ && lightsWhenFilled_) {
      lightsWhenFilled_ = false;
      keyLit_ = true;
      ++keyLightCount_;
    }
  }
  alarm_.Tick(dt);
  stageBalloon.Tick(dt);
  showPanel.Tick(dt);
}

}  // namespace brisora
