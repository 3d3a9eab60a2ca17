#pragma once
// Shake: jumps between random offsets within `strength` (per axis), `vibrato` times a second,
// each turning about 180 degrees +- `randomness` from the last; with fadeOut the offsets shrink
// towards the end. Ends exactly at the start. Offsets are drawn from `random` (the App's).

#include <vector>

#include "platform/anim/TransformProperty.h"
#include "platform/anim/TweenPlugin.h"

namespace platform {
class Random;
}

namespace platform::anim {

class ShakePlugin final : public TweenPlugin {
 public:
  ShakePlugin(TransformProperty property, Vector3 strength, float duration, int vibrato, float randomness,
              bool fadeOut, Random& random);

  void Start(bool relative) override;
  void Apply(float p) override;

 private:
  TransformProperty property_;
  Vector3 strength_, base_{};
  int steps_;
  float randomness_;
  bool fadeOut_;
  Random& random_;
  std::vector<Vector3> offsets_;  // steps_ + 1 points, first and last zero
};

}  // namespace platform::anim
