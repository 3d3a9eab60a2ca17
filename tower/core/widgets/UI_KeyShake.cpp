/*
 * Waits, then starts a growth tween, in an endless loop.
 */
#include "tower/core/widgets/UI_KeyShake.h"

#include "platform/anim/Tweens.h"

namespace brisora {

namespace anim = platform::anim;

platform::Routine UI_KeyShake::Shake() {
  for (;;) {
    co_await platform::WaitForSeconds(kEverySeconds);
    // Ends the earlier tween so that only one drives the scale.
    anim::KillTweens(&transform());
    anim::TweenScale(transform(), kScale, kGrowSeconds);
  }
}

}  // namespace brisora
