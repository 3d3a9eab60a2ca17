/*
 * Offers the golden egg to the own avatar and turns a click into a claim by the local player's
 * user id. The manager decides the outcome of the claim; this spot only sends it and closes its
 * panel.
 */
#include "world/activities/goose/GoldenEggInteract.h"

#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/goose/GoldenEgg.h"
#include "world/activities/goose/GoldenGooseManager.h"

namespace brisora {

void GoldenEggInteract::Awake() {
  goldenEgg = gameObject()->GetComponent<GoldenEgg>();
  labelKey = kLabelKey;
  Create(ApprochInteractType::GOLDEN_EGG);
}

bool GoldenEggInteract::CheckAbleToInteraction() {
  const GoldenEgg* egg = goldenEgg.get();
  const GoldenGooseManager* mgr = manager.get();
  // Either condition is enough, so the spot is also offered while the manager is playing and the
  // egg is not shown.
  return (egg && egg->shown()) || (mgr && mgr->isPlaying);
}

void GoldenEggInteract::ActiveInteract(bool active) {
  if (active) ShowPanelForAWhile();
  else SetPanel(false);
}

void GoldenEggInteract::OnClickedInteraction() {
  // A refused player leaves here, before a claim is sent and with the panel untouched.
  if (RefuseBanned()) return;
  if (GoldenGooseManager* mgr = manager.get())
    mgr->TryToGetGoldenEgg(platform::rooms::RoomClient::Of(app()).LocalPlayer().userId());
  ActiveInteract(false);
}

}  // namespace brisora
