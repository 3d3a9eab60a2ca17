#pragma once
// What a tween animates: reads its start state once and applies eased progress (0 = start,
// 1 = end; Back and Elastic eases go beyond). Applying exactly 1 gives exactly the end state.
// Plugins come and go with every tween: their blocks are recycled.

#include "platform/core/BlockPool.h"

namespace platform::anim {

class TweenPlugin : public PooledNew {
 public:
  virtual ~TweenPlugin() = default;
  // Called once, when the tween first runs after its delay. `relative`: the end is an offset.
  virtual void Start(bool relative) = 0;
  virtual void Apply(float progress) = 0;
};

}  // namespace platform::anim
