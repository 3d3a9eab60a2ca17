/*
 * Builds move and scale tweens from getter and setter lambdas over a TransformProperty. The public
 * functions choose a channel and go through Whole for all three components or Axis for one. Both
 * hand the result to TargetedAt.
 */
#include "platform/anim/TransformTweens.h"

#include "platform/anim/TransformProperty.h"
#include "platform/anim/ValueTween.h"
#include "platform/core/App.h"

namespace platform::anim {

Tween TargetedAt(Transform& t, Tween tween) {
  // The tween's lambdas or plugin hold a raw Transform pointer. The link is what lets the manager
  // drop the tween, rather than use that pointer, once the object is gone.
  tween.SetTarget(&t).SetLink(t.gameObject());
  return tween;
}

namespace {

using Channel = TransformProperty::Channel;

Tween Whole(Transform& t, Channel c, Vector3 to, float duration) {
  const TransformProperty p(t, c);
  // p is captured by value because the lambdas outlive this call.
  return TargetedAt(t, To([p] { return p.Get(); }, [p](Vector3 v) { p.Set(v); }, to, duration));
}

// One component (0 = x, 1 = y) of a Vector3 property; the others are left as they are.
Tween Axis(Transform& t, Channel c, int axis, float to, float duration) {
  const TransformProperty p(t, c);
  return TargetedAt(t, To([p, axis] { return axis == 0 ? p.Get().x : p.Get().y; },
                        [p, axis](float v) {
                          // Reading the whole vector again at each step lets an x and a y tween
                          // share a channel.
                          Vector3 cur = p.Get();
                          (axis == 0 ? cur.x : cur.y) = v;
                          p.Set(cur);
                        },
                        to, duration));
}

}  // namespace

Tween TweenMove(Transform& t, Vector3 to, float d) { return Whole(t, Channel::Position, to, d); }
Tween TweenMoveX(Transform& t, float x, float d) { return Axis(t, Channel::Position, 0, x, d); }
Tween TweenMoveY(Transform& t, float y, float d) { return Axis(t, Channel::Position, 1, y, d); }
Tween TweenLocalMove(Transform& t, Vector3 to, float d) { return Whole(t, Channel::LocalPosition, to, d); }
Tween TweenLocalMoveX(Transform& t, float x, float d) { return Axis(t, Channel::LocalPosition, 0, x, d); }
Tween TweenLocalMoveY(Transform& t, float y, float d) { return Axis(t, Channel::LocalPosition, 1, y, d); }

Tween TweenScale(Transform& t, Vector3 to, float d) { return Whole(t, Channel::LocalScale, to, d); }
Tween TweenScale(Transform& t, float s, float d) { return Whole(t, Channel::LocalScale, {s, s, s}, d); }
Tween TweenScaleX(Transform& t, float x, float d) { return Axis(t, Channel::LocalScale, 0, x, d); }
Tween TweenScaleY(Transform& t, float y, float d) { return Axis(t, Channel::LocalScale, 1, y, d); }

}  // namespace platform::anim
