/*
 * Counts time down by the frame's delta once Play has set it, and redraws the gauge after each
 * change.
 */
#include "minigames/threesort/screen/ArrangeBoxHp.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace brisora {

// Time goes on falling below 0, so the clamp holds the bar at empty; a maxTime of 0 also reads as
// empty instead of dividing by it.
float ArrangeBoxHp::Fill() const { return maxTime > 0 ? std::clamp(time / maxTime, 0.0f, 1.0f) : 0.0f; }

void ArrangeBoxHp::Play(float maxTime_) {
  maxTime = maxTime_;
  time = maxTime_;
  isPlaying = true;
  if (platform::ui::RectTransform* gauge = timerImage.get())
    if (platform::Transform* bar = gauge->transform().parent()) bar->gameObject()->SetActive(true);
  Draw();
}

void ArrangeBoxHp::DiscountTime() {
  time -= platform::Time::deltaTime();
  Draw();
}

void ArrangeBoxHp::Update() {
  if (isPlaying) DiscountTime();
}

void ArrangeBoxHp::Draw() {
  if (platform::ui::RectTransform* gauge = timerImage.get()) gauge->set_anchorMax({Fill(), 1});
}

}  // namespace brisora
