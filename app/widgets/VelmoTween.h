#pragma once
// Grow-in tweens: each puts its target into a start state and starts one tween from there.

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class RectTransform;
}

namespace brisora {

class VelmoTween {
 public:
  // Width 0, then back to the width found at the call.
  static void DoRectWidthtUp(platform::ui::RectTransform* targetRect, float time, platform::anim::Ease ease);
  // Height 0, then back to the height found at the call.
  static void DoRectHeightUp(platform::ui::RectTransform* targetRect, float time, platform::anim::Ease ease);
  static void DoScaleUp(platform::Transform* target, platform::Vector3 scale, float time, platform::anim::Ease ease);
  static void DoYScaleUp(platform::Transform* target, platform::Vector3 scale, float time, platform::anim::Ease ease);
  static void DoXScaleUp(platform::Transform* target, platform::Vector3 scale, float time, platform::anim::Ease ease);

 private:
  static void ScaleFrom(platform::Transform* target, platform::Vector3 from, platform::Vector3 to, float time,
                        platform::anim::Ease ease);
};

}  // namespace brisora
