/*
 * Answers the raycast filter from the object's active state alone, whatever the screen point.
 */
#include "app/widgets/IgnoreUiRaycastWhenInactive.h"

#include "platform/core/GameObject.h"

namespace brisora {

bool IgnoreUiRaycastWhenInactive::IsRaycastLocationValid(platform::Vector2) const {
  return gameObject()->activeInHierarchy();
}

}  // namespace brisora
