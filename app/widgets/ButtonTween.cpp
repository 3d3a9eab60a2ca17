/*
 * Takes the scale found at Awake as the rest scale; each click chains a shrink and a return tween
 * from it.
 */
#include "app/widgets/ButtonTween.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Transform.h"

namespace brisora {

namespace anim = platform::anim;

void ButtonTween::Awake() { defaultScale = transform().localScale(); }

// The return tween holds a raw transform pointer and has no link to this object, so it must be
// stopped here.
void ButtonTween::OnDestroy() { anim::KillTweens(&transform()); }

void ButtonTween::OnPointerClick(platform::ui::PointerEventData&) {
  platform::Transform* t = &transform();
  anim::KillTweens(t);
  t->set_localScale(defaultScale);
  const platform::Vector3 rest = defaultScale;
  anim::TweenScale(*t, rest * onClickScale, 0.08f)
      .SetEase(anim::Ease::OutQuart)
      .SetLink(this)
      .OnComplete([t, rest] { anim::TweenScale(*t, rest, 0.2f).SetEase(anim::Ease::OutQuart); });
}

}  // namespace brisora
