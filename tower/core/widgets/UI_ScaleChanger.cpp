/*
 * Tweens the object's scale to one of two sizes, first stopping the running tween so quick
 * switches don't compete.
 */
#include "tower/core/widgets/UI_ScaleChanger.h"

#include "platform/anim/Tweens.h"

namespace brisora {

namespace anim = platform::anim;

void UI_ScaleChanger::ChangeScale(bool isActive) {
  anim::KillTweens(&transform());
  anim::TweenScale(transform(), isActive ? activeScale : inactiveScale, 0.1f)
      .SetEase(isActive ? anim::Ease::OutBack : anim::Ease::InBack);
}

}  // namespace brisora
