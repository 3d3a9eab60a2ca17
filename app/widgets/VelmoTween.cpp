/*
 * Starts grow-in animations on rects and transforms. Each function ignores a null target, sets the
 * start state at once and then launches one eased tween to the end state; the three scale variants
 * differ only in the start scale they pass to ScaleFrom.
 */
#include "app/widgets/VelmoTween.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace anim = platform::anim;
using platform::Vector2;
using platform::Vector3;

void VelmoTween::DoRectWidthtUp(platform::ui::RectTransform* targetRect, float time, anim::Ease ease) {
  if (!targetRect) return;
  // Read before the width is zeroed, because it is the tween's end: (200, 50) drops to (0, 50) and
  // grows back. A call in mid-growth would take the partial width as its end.
  const Vector2 size = targetRect->sizeDelta();
  targetRect->set_sizeDelta(Vector2(0, size.y));
  anim::TweenSizeDelta(*targetRect, size, time).SetEase(ease);
}

void VelmoTween::DoRectHeightUp(platform::ui::RectTransform* targetRect, float time, anim::Ease ease) {
  if (!targetRect) return;
  const Vector2 size = targetRect->sizeDelta();
  targetRect->set_sizeDelta(Vector2(size.x, 0));
  anim::TweenSizeDelta(*targetRect, size, time).SetEase(ease);
}

void VelmoTween::ScaleFrom(platform::Transform* target, Vector3 from, Vector3 to, float time, anim::Ease ease) {
  if (!target) return;
  target->set_localScale(from);
  anim::TweenScale(*target, to, time).SetEase(ease);
}

void VelmoTween::DoScaleUp(platform::Transform* target, Vector3 scale, float time, anim::Ease ease) {
  ScaleFrom(target, Vector3(0, 0, 0), scale, time, ease);
}

// Starts at x = 1 whatever scale.x is, so x stays still only when scale.x is 1.
void VelmoTween::DoYScaleUp(platform::Transform* target, Vector3 scale, float time, anim::Ease ease) {
  ScaleFrom(target, Vector3(1, 0, 0), scale, time, ease);
}

void VelmoTween::DoXScaleUp(platform::Transform* target, Vector3 scale, float time, anim::Ease ease) {
  ScaleFrom(target, Vector3(0, 1, 0), scale, time, ease);
}

}  // namespace brisora
