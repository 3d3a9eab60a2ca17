/*
 * Plays the growing effect on the object's local scale. OnEnable resets the scale and replaces any
 * running tween, and UpdateTween then moves it along the ease-out curve until it ends at exactly
 * 1.
 */
#include "app/consent/UIScale.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace brisora {

namespace {
constexpr float kBack = 1.70158f;
}

float UIScale::GetEaseOutBack(float x) {
  // At x = 0 this gives 0 and at x = 1 it gives 1; at 0.5 it is already about 1.09, the overshoot.
  const float d = x - 1;
  return 1 + (kBack + 1) * d * d * d + kBack * d * d;
}

float UIScale::GetEaseInBack(float x) { return (kBack + 1) * x * x * x - kBack * x * x; }

void UIScale::OnEnable() {
  transform().set_localScale({0, 0, 0});
  tweenUpdate.Stop();
  tweenUpdate = StartCoroutine(UpdateTween());
}

platform::Routine UIScale::UpdateTween() {
  const platform::Vector3 start = transform().localScale();
  const platform::Vector3 end{1, 1, 1};
  float t = 0;
  for (;;) {
    // The last step can carry t past 1, so the next pass sets the exact end scale.
    if (t > 1) {
      transform().set_localScale(end);
      tweenUpdate = {};
      co_return;
    }
    t += platform::Time::unscaledDeltaTime() / actionTime;
    const float e = GetEaseOutBack(t);
    transform().set_localScale({start.x + (end.x - start.x) * e, start.y + (end.y - start.y) * e,
                                start.z + (end.z - start.z) * e});
    co_await platform::WaitForFixedUpdate{};
  }
}

}  // namespace brisora
