#pragma once
// An ambient object drifting around where it started: each cycle picks a point inside `radius` of
// its start, optionally turns towards it, and tweens x and y there separately over a duration drawn
// from `duration` with `ease`; the cycle ends with the x tween and the next starts a frame later.
// Its tweens stop when it is destroyed.

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "world/npc/WorldAI.h"

namespace brisora {

class FloatingAI : public platform::Behaviour<FloatingAI, WorldAI> {
 public:
  static constexpr platform::Vector3 LEFT_DIR{1, 1, 1};
  static constexpr platform::Vector3 RIGHT_DIR{-1, 1, 1};

  platform::Vector2 initPosition;
  float radius = 1;
  platform::Vector2 duration{2, 4};
  platform::anim::Ease ease = platform::anim::Ease::InOutSine;
  bool followDir = false;
  int cycles = 0;  // cycles started so far

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine NextCycle();
  void StartCycle();
};

}  // namespace brisora
