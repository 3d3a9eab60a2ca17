/*
 * Stores the seat's transform and gives its position without z. GetChairPos reads the transform
 * itself, not tr, so it doesn't depend on InitChair.
 */
#include "world/activities/chairs/Chair.h"

#include "platform/core/GameObject.h"

namespace brisora {

void Chair::InitChair() { tr = &transform(); }

platform::Vector2 Chair::GetChairPos() const {
  const platform::Vector3 p = transform().position();
  return {p.x, p.y};
}

}  // namespace brisora
