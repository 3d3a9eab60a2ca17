/*
 * Delays and then grows the object on enable, and flattens it on disable ready for the next time.
 */
#include "tower/core/widgets/UI_ControlScaleOnEnable.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace anim = platform::anim;

void UI_ControlScaleOnEnable::OnEnable() { show_ = StartCoroutine(Show()); }

platform::Routine UI_ControlScaleOnEnable::Show() {
  co_await platform::WaitForSeconds(waitTimeBeforeShow);
  // Sibling index 3 waits 0.3 s more; index 0 waits nothing extra.
  if (isFollowChildIndex) co_await platform::WaitForSeconds(gameObject()->siblingIndex() * kSiblingSeconds);
  anim::KillTweens(&transform());
  anim::TweenScale(transform(), 1.0f, kGrowSeconds).SetEase(anim::Ease::OutBack);
}

void UI_ControlScaleOnEnable::OnDisable() {
  // Stopping the routine keeps a pending delay from starting growth after the reset.
  show_.Stop();
  anim::KillTweens(&transform());
  transform().set_localScale({1, 0, 1});
}

}  // namespace brisora
