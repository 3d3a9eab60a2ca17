/*
 * Slides an object diagonally while enabled, in an endless linear tween that restarts from its
 * first position. The restart goes unnoticed only if the pattern repeats over kDistance on both
 * axes.
 */
#include "avatar/custom/CustomBackground.h"

#include "platform/anim/Tweens.h"

namespace brisora {

void CustomBackground::OnEnable() {
  if (!repeatObject) return;
  platform::Transform& t = repeatObject->transform();
  const platform::Vector3 from = t.position();
  platform::anim::TweenMove(t, {from.x - kDistance, from.y - kDistance, from.z}, kSeconds)
      .SetEase(platform::anim::Ease::Linear)
      .SetLoops(-1, platform::anim::LoopType::Restart);
}

void CustomBackground::OnDisable() {
  if (repeatObject) platform::anim::KillTweens(&repeatObject->transform());
}

}  // namespace brisora
