/*
 * Ties the approach prompt to the egg on the same object: a click is passed to GetEgg, and the
 * panel closes whether or not there was still an egg to take.
 */
#include "world/activities/tutorial/EggForTutorialInteract.h"

#include "platform/core/GameObject.h"
#include "world/activities/tutorial/EggForTutorial.h"

namespace brisora::world {

void EggForTutorialInteract::Awake() {
  egg = gameObject()->GetComponent<EggForTutorial>();
  labelKey = kLabelKey;
  Create(ApprochInteractType::GOLDEN_EGG);
}

void EggForTutorialInteract::ActiveInteract(bool active) {
  if (active) ShowPanelForAWhile();
  else SetPanel(false);
}

void EggForTutorialInteract::OnClickedInteraction() {
  if (EggForTutorial* e = egg.get()) e->GetEgg();
  ActiveInteract(false);
}

}  // namespace brisora::world
