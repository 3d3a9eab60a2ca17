#pragma once
// A seat of the world scene: its facing and its room-property key ("Chair" + its index in the
// chair manager's list). An avatar sits on the seat object's own position. SingleChair and
// DoubleChair are the scene's two kinds of seat.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "world/activities/chairs/ChairDirection.h"

namespace brisora {

class Chair : public platform::Behaviour<Chair> {
 public:
  ChairDirection chairDirection = ChairDirection::FRONT;
  platform::Transform* tr = nullptr;
  std::string sitDownChairIdx;

  virtual void InitChair();
  virtual void SetSitDownChairIdx(std::string key) { sitDownChairIdx = std::move(key); }
  virtual platform::Vector2 GetChairPos() const;
};

}  // namespace brisora
