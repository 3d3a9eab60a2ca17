/*
 * Looks for a free seat twice, once to decide whether to offer the button and again at the click,
 * because the seat found first may be taken by then.
 */
#include "world/activities/chairs/MultiChairInteract.h"

#include "platform/core/GameObject.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairManager.h"

namespace brisora {

void MultiChairInteract::InitApprochInteract() {
  ChairInteract::InitApprochInteract();
  chairs.clear();
  for (Chair* c : gameObject()->GetComponentsInChildren<Chair>(true)) chairs.emplace_back(c);
}

bool MultiChairInteract::CheckAbleToInteraction() {
  ChairManager* mgr = Chairs();
  return mgr && mgr->GetAbleToSitChair(chairs) && OwnAvatarNormal();
}

void MultiChairInteract::OnClickedInteraction() {
  if (RefuseBanned()) return;
  ChairManager* mgr = Chairs();
  // The command lives through the call; the seat's manager keeps only the seat.
  SitDownFunctionData data;
  // A null seat still serves for standing up: SitDownFunction does not read the data while
  // sitting.
  data.chair = mgr ? mgr->GetAbleToSitChair(chairs) : nullptr;
  data.chairInteract = this;
  CharStartFunction cmd(&data);
  Send(cmd);
}

}  // namespace brisora
