#pragma once
// Rotations, punches, shakes and jumps of a Transform, in the current App (library
// platform_anim_motion, with the plugins that run them). Like TransformTweens.h, each is targeted
// at the transform and stops silently when its object is destroyed.

#include "platform/anim/Tween.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace platform::anim {

enum class RotateMode {
  Fast,      // each axis the shortest way round
  Beyond360  // the angles as given (0 -> 720 turns twice)
};

Tween TweenRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Damped swing away and back to the start; `vibrato` swings a second, `elasticity` 0..1.
Tween TweenPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Random jitter within `strength` per axis, ending at the start (local values).
Tween TweenShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
Tween TweenShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
Tween TweenShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// Moves to `to` in `numJumps` hops of height `power`.
Tween TweenJump(Transform& t, Vector3 to, float power, int numJumps, float duration);
Tween TweenLocalJump(Transform& t, Vector3 to, float power, int numJumps, float duration);

}  // namespace platform::anim
