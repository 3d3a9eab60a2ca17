/*
 * Stores a hiding place's id and gives its world position as a 2D point, leaving out the depth.
 */
#include "world/activities/findobject/FindObjectHidePosition.h"

#include "platform/core/GameObject.h"

namespace brisora {

void FindObjectHidePosition::InitHidePos(const std::string& _idx) {
  tr = gameObject();
  hidePosIdx = _idx;
}

platform::Vector2 FindObjectHidePosition::Position() const {
  const platform::Vector3 p = transform().position();
  return {p.x, p.y};
}

}  // namespace brisora
