#pragma once
// A bench: a Chair with its seat points. The avatar still sits on the bench object's own position
// (GetChairPos); GetPosition gives one seat point, or the bench's position for an index out of range.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "world/activities/chairs/Chair.h"

namespace brisora {

class DoubleChair : public platform::Behaviour<DoubleChair, Chair> {
 public:
  std::vector<platform::Weak<platform::GameObject>> sitPositions;

  platform::Vector2 GetPosition(int index) const;
};

}  // namespace brisora
