#pragma once
// Punch: a damped swing of `punch` away from the start and back, ending exactly at the start.
// `vibrato` is swings per second; `elasticity` (0..1) scales the swing past the start.

#include "platform/anim/TransformProperty.h"
#include "platform/anim/TweenPlugin.h"

namespace platform::anim {

class PunchPlugin final : public TweenPlugin {
 public:
  PunchPlugin(TransformProperty property, Vector3 punch, float duration, int vibrato, float elasticity);

  void Start(bool relative) override;
  void Apply(float p) override;

 private:
  TransformProperty property_;
  Vector3 punch_, base_{};
  int halfSwings_;
  float elasticity_;
};

}  // namespace platform::anim
