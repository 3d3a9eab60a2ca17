/*
 * Shows or hides one drawn step through its game object.
 */
#include "world/activities/garden/GardenFlowerStep.h"

#include "platform/core/GameObject.h"

namespace brisora {

void GardenFlowerStep::ActiveStep(bool active) { gameObject()->SetActive(active); }

}  // namespace brisora
