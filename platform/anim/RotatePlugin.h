#pragma once
// Euler-angle tween. Shortest mode turns each axis the short way round (350 -> 10 goes +20);
// otherwise the angles are interpolated as given (0 -> 720 turns twice).

#include "platform/anim/TransformProperty.h"
#include "platform/anim/TweenPlugin.h"

namespace platform::anim {

class RotatePlugin final : public TweenPlugin {
 public:
  RotatePlugin(TransformProperty property, Vector3 to, bool shortest)
      : property_(property), to_(to), shortest_(shortest) {}

  void Start(bool relative) override;
  void Apply(float p) override;

 private:
  TransformProperty property_;
  Vector3 from_{}, to_, end_{}, last_{};
  bool shortest_;
};

}  // namespace platform::anim
