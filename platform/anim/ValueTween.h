#pragma once
// A tween of any value reached through a getter and a setter, in the current App:
//   To([&] { return scroll.normalizedPosition(); }, [&](float v) { scroll.set_normalizedPosition(v); }, 1.0f, 0.4f)
// The value type is float, Vector2, Vector3 or Color. Every typed tween is built on this.

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenManager.h"
#include "platform/anim/ValuePlugin.h"
#include "platform/core/Object.h"

namespace platform::anim {

template <class V, class Get, class Set>
Tween To(Get get, Set set, V to, float durationSeconds) {
  return TweenManager::Instance().Add(
      std::make_unique<ValuePlugin<V, Get, Set>>(std::move(get), std::move(set), to), durationSeconds);
}

// Targets the tween at `target` (for Kill) and, when it is a scene object, links it so the tween
// stops with the object.
template <class T>
Tween& TargetOn(Tween& tween, T& target) {
  tween.SetTarget(&target);
  if constexpr (std::is_base_of_v<Object, T>) tween.SetLink(&target);
  return tween;
}

}  // namespace platform::anim
