/*
 * Draws a list of offsets in Start and then moves in straight lines from one to the next, so the
 * same progress gives the same value however often Apply is called.
 */
#include "platform/anim/ShakePlugin.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ValuePlugin.h"
#include "platform/core/Random.h"

namespace platform::anim {

ShakePlugin::ShakePlugin(TransformProperty property, Vector3 strength, float duration, int vibrato,
                         float randomness, bool fadeOut, Random& random)
    : property_(property),
      strength_(strength),
      steps_(std::max(2, static_cast<int>(std::lround(double(vibrato) * duration)))),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      random_(random) {}

void ShakePlugin::Start(bool) {
  base_ = property_.Get();
  offsets_.assign(steps_ + 1, Vector3{});
  float angle = random_.RangeFloat(0.0f, 360.0f);
  // Only the inner points are filled, so the path leaves from base_ and returns to it.
  for (int k = 1; k < steps_; ++k) {
    angle += 180.0f + random_.RangeFloat(-randomness_, randomness_);
    // With 10 steps, point 5 is drawn at size 0.5.
    const float size = fadeOut_ ? 1.0f - float(k) / steps_ : 1.0f;
    const float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
    offsets_[k] = Vector3{strength_.x * c, strength_.y * s, strength_.z * c} * size;
  }
}

void ShakePlugin::Apply(float p) {
  if (p >= 1 || p <= 0) {
    property_.Set(base_);
    return;
  }
  const float at = p * steps_;
  // The cap keeps k + 1 inside offsets_ should rounding bring p * steps_ up to steps_.
  const int k = std::min(static_cast<int>(at), steps_ - 1);
  property_.Set(base_ + LerpValue(offsets_[k], offsets_[k + 1], at - k));
}

}  // namespace platform::anim
