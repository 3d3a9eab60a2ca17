#pragma once
// A seat of the world scene: its facing and its room-property key ("Chair" + its index in the
// chair manager's list). An avatar sits on the seat object's own position.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "world/activities/ChairDirection.h"

namespace brisora {

class Chair : public platform::Behaviour<Chair> {
 public:
  ChairDirection chairDirection = ChairDirection::FRONT;
  platform::Transform* tr = nullptr;
  std::string sitDownChairIdx;

  void InitChair();
  void SetSitDownChairIdx(std::string key) { sitDownChairIdx = std::move(key); }
  platform::Vector2 GetChairPos() const;
};

}  // namespace brisora
