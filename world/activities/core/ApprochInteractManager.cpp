/*
 * Passes UpdateInteractState on to the collected spots, either those of one kind or the whole
 * list. The handles are weak, so a spot destroyed later is skipped.
 */
#include "world/activities/core/ApprochInteractManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/activities/core/ApprochInteract.h"

namespace brisora {

ApprochInteractManager* ApprochInteractManager::Instance() {
  return platform::App::CurrentSingleton<ApprochInteractManager>();
}

void ApprochInteractManager::Awake() { app().services().ClaimSingleton(this); }
void ApprochInteractManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void ApprochInteractManager::InitApprochInteractMgr() {
  approchInteracts.clear();
  for (ApprochInteract* spot : app().FindObjectsOfType<ApprochInteract>()) approchInteracts.emplace_back(spot);
  isInit = true;
}

void ApprochInteractManager::UpdateApprochInteracts(ApprochInteractType type) {
  // An UpdateInteractState override must not lead back to InitApprochInteractMgr, since clearing
  // the list would break the running loop.
  for (auto& s : approchInteracts)
    if (ApprochInteract* spot = s.get(); spot && spot->approchInteractType == type) spot->UpdateInteractState();
}

void ApprochInteractManager::CheckAllApprochInteracts() {
  for (auto& s : approchInteracts)
    if (ApprochInteract* spot = s.get()) spot->UpdateInteractState();
}

}  // namespace brisora
