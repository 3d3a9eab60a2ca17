/*
 * Moves in a straight line from the value read in Start to the target, with a hop offset added on
 * y that depends on the progress alone.
 */
#include "platform/anim/JumpPlugin.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ValuePlugin.h"

namespace platform::anim {

JumpPlugin::JumpPlugin(TransformProperty property, Vector3 to, float power, int numJumps)
    : property_(property), to_(to), power_(power), jumps_(std::max(1, numJumps)) {}

void JumpPlugin::Start(bool relative) {
  from_ = property_.Get();
  if (relative) to_ = from_ + to_;
}

void JumpPlugin::Apply(float p) {
  Vector3 v = LerpValue(from_, to_, p);
  if (p > 0 && p < 1) {
    // With 2 jumps, p = 0.25 gives within = 0.5 and the full power_.
    const float within = p * jumps_ - std::floor(p * jumps_);
    v.y += power_ * 4 * within * (1 - within);  // one parabola per hop
  }
  property_.Set(v);
}

}  // namespace platform::anim
