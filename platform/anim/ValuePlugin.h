#pragma once
// Tweens a value read by a getter and written by a setter: float, Vector2, Vector3 or Color.

#include <utility>

#include "platform/anim/TweenPlugin.h"
#include "platform/core/Math.h"

namespace platform::anim {

// Unclamped interpolation that gives `b` exactly at 1 and `a` exactly at 0.
inline float LerpValue(float a, float b, float p) { return p == 1 ? b : p == 0 ? a : a + (b - a) * p; }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float p) { return p == 1 ? b : p == 0 ? a : Vector2::Lerp(a, b, p); }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float p) { return p == 1 ? b : p == 0 ? a : Vector3::Lerp(a, b, p); }
inline Color LerpValue(Color a, Color b, float p) { return p == 1 ? b : p == 0 ? a : Color::Lerp(a, b, p); }

template <class V, class Get, class Set>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(Get get, Set set, V to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  void Start(bool relative) override {
    from_ = get_();
    if constexpr (requires(V a, V b) { a + b; }) {
      if (relative) to_ = from_ + to_;
    }
  }
  void Apply(float p) override { set_(LerpValue(from_, to_, p)); }

 private:
  Get get_;
  Set set_;
  V from_{}, to_;
};

}  // namespace platform::anim
