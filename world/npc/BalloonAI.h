#pragma once
// An ambient object swaying about its depth axis: each cycle draws an angle from `rotationRange`
// and a duration from `changeDuractionRange` and turns there the short way (in-out cubic); the
// next cycle starts when the turn ends. The other two angles stay as they were at creation.

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "world/npc/WorldAI.h"

namespace brisora {

class BalloonAI : public platform::Behaviour<BalloonAI, WorldAI> {
 public:
  platform::Vector2 changeDuractionRange{1, 2};
  platform::Vector2 rotationRange{-10, 10};
  int cycles = 0;

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine Begin();
  void Swing();

  platform::Vector2 keptXY_;
};

}  // namespace brisora
