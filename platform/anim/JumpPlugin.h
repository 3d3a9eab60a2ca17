#pragma once
// Jump: moves to `to` while hopping `numJumps` arcs of height `power` along y; lands exactly on `to`.

#include "platform/anim/TransformProperty.h"
#include "platform/anim/TweenPlugin.h"

namespace platform::anim {

class JumpPlugin final : public TweenPlugin {
 public:
  JumpPlugin(TransformProperty property, Vector3 to, float power, int numJumps);

  void Start(bool relative) override;
  void Apply(float p) override;

 private:
  TransformProperty property_;
  Vector3 from_{}, to_;
  float power_;
  int jumps_;
};

}  // namespace platform::anim
