/*
 * Builds tweens from a getter and a setter lambda over the target's own accessors, then marks them
 * with TargetOn. The concepts choose which functions a type can use, by the accessors it has and
 * not by a base class. The lambdas hold a raw pointer to the target, so it must stay alive and at
 * the same address while the tween can still run.
 */
#pragma once
// Tweens of UI and camera properties on any target type with the plain accessors below
// (images, labels, sprite renderers, canvas groups, rect transforms, cameras). Each tween is
// targeted at the object, so TweenManager::Kill(&image) stops it.

#include <concepts>

#include "platform/anim/ValueTween.h"
#include "platform/core/Math.h"

namespace platform::anim {

// The getter may return any type that converts to Color; what the setter returns does not matter.
template <class T>
concept ColorTarget = requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.set_color(c);
};
template <class T>
concept AlphaTarget = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.set_alpha(a);
};
template <class T>
concept FillTarget = requires(T& t, float f) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.set_fillAmount(f);
};
// A type needs both the size and the anchored position accessors, even for a tween that uses just
// one of them.
template <class T>
concept RectTarget = requires(T& t, Vector2 v) {
  { t.sizeDelta() } -> std::convertible_to<Vector2>;
  t.set_sizeDelta(v);
  { t.anchoredPosition() } -> std::convertible_to<Vector2>;
  t.set_anchoredPosition(v);
};
template <class T>
concept OrthoTarget = requires(T& t, float s) {
  { t.orthographicSize() } -> std::convertible_to<float>;
  t.set_orthographicSize(s);
};

template <ColorTarget T>
Tween TweenColor(T& target, Color to, float duration) {
  T* t = &target;
  // The explicit Color fixes the lambda's return type, even when color() returns another type that
  // converts to it.
  Tween tw = To([t] { return Color(t->color()); }, [t](Color c) { t->set_color(c); }, to, duration);
  return TargetOn(tw, target);
}

// Alpha only; the colour's other channels are left as they are at each step.
template <ColorTarget T>
Tween TweenFade(T& target, float alpha, float duration) {
  T* t = &target;
  Tween tw = To(
      [t] { return Color(t->color()).a; },
      [t](float a) {
        // Reading the colour afresh keeps changes made to red, green or blue during the fade; a
        // copy taken at creation would overwrite them.
        Color c = t->color();
        c.a = a;
        t->set_color(c);
      },
      alpha, duration);
  return TargetOn(tw, target);
}

// A type with both colour and alpha accessors would match two TweenFade overloads and make the
// call ambiguous. The exclusion sends it through its colour.
template <AlphaTarget T>
  requires(!ColorTarget<T>)
Tween TweenFade(T& target, float alpha, float duration) {
  T* t = &target;
  Tween tw = To([t] { return float(t->alpha()); }, [t](float a) { t->set_alpha(a); }, alpha, duration);
  return TargetOn(tw, target);
}

template <FillTarget T>
Tween TweenFill(T& target, float amount, float duration) {
  T* t = &target;
  // The amount is passed on as it comes, so any limit on its range is up to the setter.
  Tween tw = To([t] { return float(t->fillAmount()); }, [t](float f) { t->set_fillAmount(f); }, amount, duration);
  return TargetOn(tw, target);
}

template <RectTarget T>
Tween TweenSizeDelta(T& target, Vector2 size, float duration) {
  T* t = &target;
  Tween tw = To([t] { return Vector2(t->sizeDelta()); }, [t](Vector2 v) { t->set_sizeDelta(v); }, size, duration);
  return TargetOn(tw, target);
}

template <RectTarget T>
Tween TweenAnchorPos(T& target, Vector2 position, float duration) {
  T* t = &target;
  Tween tw = To([t] { return Vector2(t->anchoredPosition()); }, [t](Vector2 v) { t->set_anchoredPosition(v); },
                position, duration);
  return TargetOn(tw, target);
}

// One axis of the anchored position (0 = x, 1 = y).
template <RectTarget T>
Tween TweenAnchorPosAxis(T& target, int axis, float value, float duration) {
  T* t = &target;
  // Any axis other than 0 is taken as y.
  Tween tw = To(
      [t, axis] {
        const Vector2 p = t->anchoredPosition();
        return axis == 0 ? p.x : p.y;
      },
      [t, axis](float v) {
        // Only one component is replaced in the current position, so an x and a y tween can run on
        // the same target without undoing each other.
        Vector2 p = t->anchoredPosition();
        (axis == 0 ? p.x : p.y) = v;
        t->set_anchoredPosition(p);
      },
      value, duration);
  return TargetOn(tw, target);
}

template <RectTarget T>
Tween TweenAnchorPosX(T& target, float x, float duration) {
  return TweenAnchorPosAxis(target, 0, x, duration);
}
template <RectTarget T>
Tween TweenAnchorPosY(T& target, float y, float duration) {
  return TweenAnchorPosAxis(target, 1, y, duration);
}

template <OrthoTarget T>
Tween TweenOrthoSize(T& target, float size, float duration) {
  T* t = &target;
  Tween tw = To([t] { return float(t->orthographicSize()); }, [t](float s) { t->set_orthographicSize(s); }, size,
                duration);
  return TargetOn(tw, target);
}

}  // namespace platform::anim
