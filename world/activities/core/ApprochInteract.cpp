/*
 * Shows and hides a spot's button as the own avatar comes and goes. Entry passes the marker test,
 * the ban test where AsksBan holds, and CheckAbleToInteraction before ActiveInteract(true). Exit
 * needs the marker test alone, so a panel already open closes even if the other conditions have
 * changed since.
 */
#include "world/activities/core/ApprochInteract.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/stores/BenManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora {

// The type is set last, so overrides called from here still see the default, CHAIR.
void ApprochInteract::Create(ApprochInteractType type) {
  InitApprochInteract();
  ActiveInteract(false);
  approchInteractType = type;
}

bool ApprochInteract::panelShown() const {
  const platform::GameObject* panel = interactionUIPanel.get();
  return panel && panel->activeSelf();
}

void ApprochInteract::SetPanel(bool active) {
  if (platform::GameObject* panel = interactionUIPanel.get()) panel->SetActive(active);
}

void ApprochInteract::OnDisable() {
  StopAllCoroutines();
  SetPanel(false);
}

void ApprochInteract::ShowPanelForAWhile() {
  SetPanel(true);
  // Drops the earlier timer: a panel shown again after 2 s hides at 5 s, not at 3 s. It also stops
  // any other coroutine of this spot.
  StopAllCoroutines();
  StartCoroutine(ProcessDuractionPanel());
}

platform::Routine ApprochInteract::ProcessDuractionPanel() {
  co_await platform::WaitForSeconds(kPanelSeconds);
  // Goes through the virtual call rather than SetPanel, so a subclass's own hiding work runs too.
  ActiveInteract(false);
}

world::Character* ApprochInteract::OwnAvatarOf(const platform::physics::Collider2D& other) {
  const platform::GameObject* go = other.gameObject();
  if (!go || !go->CompareTag(kMarkerTag)) return nullptr;
  world::Character* c = go->GetComponentInParent<world::Character>();
  return c && c->IsMine() ? c : nullptr;
}

bool ApprochInteract::Banned() { return BenManager::Instance().CheckBen(); }

bool ApprochInteract::RefuseBanned() {
  if (!Banned()) return false;
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("word_"),
                          LanguageManager::TranslateLanguage("popup_world_function_block"));
  return true;
}

world::Character* ApprochInteract::MyCharacter() {
  CharacterManager* mgr = CharacterManager::Instance();
  return mgr ? mgr->myCharacter.get() : nullptr;
}

void ApprochInteract::OnTriggerEnter2D(platform::physics::Collider2D& other) {
  if (!OwnAvatarOf(other)) return;
  if (AsksBan() && Banned()) return;
  EnterOwnAvatar();
}

void ApprochInteract::EnterOwnAvatar() {
  if (CheckAbleToInteraction()) ActiveInteract(true);
}

void ApprochInteract::OnTriggerExit2D(platform::physics::Collider2D& other) {
  if (OwnAvatarOf(other)) ExitOwnAvatar();
}

}  // namespace brisora
