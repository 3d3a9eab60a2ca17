/*
 * Picks the balloon's colour and plays its pop as timed steps on a routine. The steps only start
 * scale tweens; Tick runs both the routine and the tween.
 */
#include "minigames/stage/UI_StageBalloon.h"

#include <algorithm>
#include <array>

namespace brisora {

void UI_StageBalloon::Init() {
  // Five colours less the current one always leave four, so the array is filled exactly.
  std::array<BalloonType, 4> candidates{};
  size_t n = 0;
  for (BalloonType t : {BalloonType::Blue, BalloonType::Green, BalloonType::Purple, BalloonType::Red, BalloonType::Yellow})
    if (t != balloonType) candidates[n++] = t;
  balloonType = candidates[std::uniform_int_distribution<size_t>(0, n - 1)(random_)];
}

void UI_StageBalloon::PopStageBalloon(std::function<void()> callback) {
  routine_.Clear();
  routine_.Then([this] { ScaleTo(1.2f, 0.2f); });
  routine_.Wait(0.1f + 0.5f);  // grows, then shakes
  // The callback runs 0.6 s in, as the burst starts; the new colour comes at 1.1 s, when the scale
  // is already 0.
  routine_.Then([this, callback = std::move(callback)] {
    ScaleTo(0, 0.1f);
    if (callback) callback();
  });
  routine_.Wait(0.5f);
  routine_.Then([this] {
    Init();
    ScaleTo(1, 0.1f);
  });
}

void UI_StageBalloon::ScaleTo(float target, float seconds) {
  scaleFrom_ = scale_, scaleTo_ = target, scaleAge_ = 0, scaleSeconds_ = seconds;
}

void UI_StageBalloon::Tick(float dt) {
  routine_.Tick(dt);
  if (scaleAge_ < scaleSeconds_) {
    scaleAge_ = std::min(scaleSeconds_, scaleAge_ + dt);
    scale_ = scaleFrom_ + (scaleTo_ - scaleFrom_) * (scaleAge_ / scaleSeconds_);
  }
}

}  // namespace brisora
