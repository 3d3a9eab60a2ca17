/*
 * Adds a fading sine of the punch vector to the value read in Start, and writes that value back
 * unchanged at both ends.
 */
#include "platform/anim/PunchPlugin.h"

#include <algorithm>
#include <cmath>

namespace platform::anim {

PunchPlugin::PunchPlugin(TransformProperty property, Vector3 punch, float duration, int vibrato,
                         float elasticity)
    : property_(property),
      punch_(punch),
      halfSwings_(std::max(2, static_cast<int>(std::lround(2.0 * vibrato * duration)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchPlugin::Start(bool) { base_ = property_.Get(); }

void PunchPlugin::Apply(float p) {
  if (p >= 1 || p <= 0) {
    property_.Set(base_);
    return;
  }
  // With 10 half swings, p = 0.05 gives sin(pi / 2) * 0.95, so 0.95 of punch_.
  float swing = std::sin(p * halfSwings_ * kPi) * (1 - p);
  if (swing < 0) swing *= elasticity_;
  property_.Set(base_ + punch_ * swing);
}

}  // namespace platform::anim
