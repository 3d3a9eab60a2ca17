#pragma once
// Tweens of a Transform, in the current App. Each is targeted at the transform (so
// TweenManager::Kill(&transform) stops it) and stops silently when its object is destroyed.
// Rotations, punches, shakes and jumps are in MotionTweens.h (library platform_anim_motion).

#include "platform/anim/Tween.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace platform::anim {

// Targets `tween` at the transform, linked to its object, as every tween here is.
Tween TargetedAt(Transform& t, Tween tween);

Tween TweenMove(Transform& t, Vector3 to, float duration);
Tween TweenMoveX(Transform& t, float x, float duration);
Tween TweenMoveY(Transform& t, float y, float duration);
Tween TweenLocalMove(Transform& t, Vector3 to, float duration);
Tween TweenLocalMoveX(Transform& t, float x, float duration);
Tween TweenLocalMoveY(Transform& t, float y, float duration);

Tween TweenScale(Transform& t, Vector3 to, float duration);
Tween TweenScale(Transform& t, float uniform, float duration);  // z too
Tween TweenScaleX(Transform& t, float x, float duration);
Tween TweenScaleY(Transform& t, float y, float duration);

}  // namespace platform::anim
