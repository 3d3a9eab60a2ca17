/*
 * Offers the find button on a hidden object and turns a click into a claim at the manager. The
 * conditions are tested again on the click, because the panel can still be up after the game state
 * has changed.
 */
#include "world/activities/findobject/FindObjectInteract.h"

#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/ApprochInteractManager.h"
#include "world/activities/findobject/FindObject.h"
#include "world/activities/findobject/FindObjectManager.h"

namespace brisora {

void FindObjectInteract::InitApprochInteract() {
  findObject = gameObject()->GetComponent<FindObject>();
  labelKey = kLabelKey;
}

bool FindObjectInteract::CheckAbleToInteraction() {
  const FindObjectManager* mgr = manager.get();
  // Without a manager nothing is offered, and a local claim in this hunt also turns the answer to
  // false.
  return mgr && mgr->GetIsPlayingFindObjectGame();
}

void FindObjectInteract::ActiveInteract(bool active) {
  if (active) {
    ShowPanelForAWhile();
    return;
  }
  StopAllCoroutines();
  SetPanel(false);
}

void FindObjectInteract::UpdateInteractState() {
  if (!CheckAbleToInteraction()) ActiveInteract(false);
}

void FindObjectInteract::OnClickedInteraction() {
  if (RefuseBanned()) return;
  FindObjectManager* mgr = manager.get();
  const std::string& me = platform::rooms::RoomClient::Of(app()).LocalPlayer().userId();
  if (!mgr || !mgr->GetIsPlayingFindObjectGame() || mgr->HasFound(me) || !panelShown()) {
    ActiveInteract(false);
    return;
  }
  // Hidden only now, because the test above reads panelShown().
  ActiveInteract(false);
  ActivityFx::Sound(SoundName::Click);
  // The manager notes the claim locally before it returns, so the refresh below already sees this
  // player as a finder.
  if (FindObject* obj = findObject.get()) mgr->FindObject(*obj);
  if (ApprochInteractManager* spots = ApprochInteractManager::Instance())
    spots->UpdateApprochInteracts(ApprochInteractType::FIND_OBJECT);
}

}  // namespace brisora
