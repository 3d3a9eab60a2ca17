/*
 * Loops a scale punch and a position punch on the hand, both starting from the pose that Awake
 * stored.
 */
#include "tower/building/tutorial/UI_TutorialHandAnimation.h"

#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"

namespace brisora {

namespace anim = platform::anim;

platform::Vector3 UI_TutorialHandAnimation::PunchOf(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Bottom: return {0, -kPunch, 0};
    case MoveDirection::Top: return {0, kPunch, 0};
    case MoveDirection::Left: return {-kPunch, 0, 0};
    case MoveDirection::Right: return {kPunch, 0, 0};
  }
  return {};
}

void UI_TutorialHandAnimation::Awake() {
  firstPos = transform().localPosition();
  firstScale = transform().localScale();
}

void UI_TutorialHandAnimation::OnEnable() {
  // The old tweens go first and the pose is restored after them: a punch cut off midway leaves the
  // hand displaced, and the new loops would start from there.
  anim::KillTweens(&transform());
  transform().set_localScale(firstScale);
  transform().set_localPosition(firstPos);
  // The punch is an offset from the current scale, so a scale of 1 swings towards 0.9.
  anim::TweenPunchScale(transform(), firstScale * -0.1f, kSeconds, 1, 1).SetLoops(-1);
  anim::TweenPunchPosition(transform(), PunchOf(moveDirection), kSeconds, 1, 1).SetLoops(-1);
}

void UI_TutorialHandAnimation::OnDisable() { anim::KillTweens(&transform()); }

}  // namespace brisora
