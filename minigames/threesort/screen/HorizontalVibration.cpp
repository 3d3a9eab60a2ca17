/*
 * Vibration loads left_ with the whole duration and Update runs it down, deriving x from the time
 * spent so far rather than adding up small moves.
 */
#include "minigames/threesort/screen/HorizontalVibration.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void HorizontalVibration::SetX(float x) {
  if (auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>()) {
    platform::Vector2 at = rect->anchoredPosition();
    at.x = x;
    rect->set_anchoredPosition(at);
  }
}

void HorizontalVibration::Vibration() {
  left_ = kStrokeSeconds * static_cast<float>(loopCount);
  SetX(startX);
}

void HorizontalVibration::Update() {
  if (left_ <= 0) return;
  left_ -= platform::Time::deltaTime();
  if (left_ <= 0) {
    SetX(defaultX);
    return;
  }
  // With 0.14 s left of 0.24 s, 0.10 s have passed: 0.02 s into the second stroke, so stroke is
  // 0.25 and x is -6.
  const float stroke = std::fmod(kStrokeSeconds * static_cast<float>(loopCount) - left_, kStrokeSeconds) / kStrokeSeconds;
  SetX(startX + (endX - startX) * stroke);
}

}  // namespace brisora
