/*
 * Sorts keyframes once on construction, so that Evaluate can find the segment around a time by
 * binary search.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform::anim {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, because the order of two keys at one time decides which way the jump goes.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key later than `time`: the segment runs from the key before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& from = *(next - 1);
  // Here from.time <= time < next->time, so the divisor is above 0. Between keys at 0 and 0.4,
  // time 0.1 gives progress 0.25.
  const float progress = (time - from.time) / (next->time - from.time);
  return from.value + (next->value - from.value) * EaseValue(from.ease, progress);
}

}  // namespace platform::anim
