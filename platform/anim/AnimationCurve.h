#pragma once
// A float over time, given by keyframes. Each key holds its value at its time and moves towards the
// next key along its ease (linear unless set); before the first key the curve keeps the first value,
// after the last key the last. Two keys at one time make a jump. Evaluate allocates nothing.

#include <vector>

#include "platform/anim/Ease.h"

namespace platform::anim {

class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;  // seconds
    float value = 0;
    Ease ease = Ease::Linear;  // towards the next key
  };

  AnimationCurve() = default;
  // Keys in any order; they are sorted by time, keeping the given order among equal times.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Time of the last key; 0 without keys.
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform::anim
