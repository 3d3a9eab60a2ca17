/*
 * Routes each static request to the manager registered with the current App, which searches its
 * popup list by type and hands the call to the popup found. Awake has to run before requests can
 * be answered: it registers the manager and initialises the popups, and several of those set the
 * type they are found by only in InitPopUp.
 */
#include "app/popup/PopUpManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

PopUpManager* PopUpManager::Instance() {
  return platform::App::CurrentSingleton<PopUpManager>();
}

void PopUpManager::Awake() {
  app().services().ClaimSingleton(this);
  for (auto& entry : popUps)
    if (PopUp* p = entry.get()) p->InitPopUp();
}

void PopUpManager::OnDestroy() { app().services().ReleaseSingleton(this); }

// A popup waiting to be destroyed is passed over, so a later entry of the same type can answer in
// its place.
PopUp* PopUpManager::FindPopUp(PopUpType t) const {
  for (const auto& entry : popUps) {
    PopUp* p = entry.get();
    if (p && !p->destroy_pending() && p->popupType == t) return p;
  }
  return nullptr;
}

PopUp* PopUpManager::Find(PopUpType t) {
  PopUpManager* manager = Instance();
  return manager ? manager->FindPopUp(t) : nullptr;
}

void PopUpManager::ShowPopUp(PopUpType t, std::string_view text) {
  if (PopUp* p = Find(t)) p->ShowPopup(text);
}

void PopUpManager::ShowPopUp(PopUpType t, std::string_view title, std::string_view contents) {
  if (PopUp* p = Find(t)) p->ShowPopup(title, contents);
}

void PopUpManager::ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, Action callBack) {
  // An empty Owner stands for an action tied to no object.
  ShowPopUp(t, platform::Owner(), title, contents, std::move(callBack));
}

void PopUpManager::ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, ResultAction callBack) {
  ShowPopUp(t, platform::Owner(), title, contents, std::move(callBack));
}

void PopUpManager::ShowPopUp(PopUpType t, platform::Owner owner, std::string_view title, std::string_view contents,
                             Action callBack) {
  // When no popup is found the action is dropped without being called, so callers can't count on
  // an answer.
  if (PopUp* p = Find(t)) p->ShowPopup(title, contents, PopUp::OwnedAction(std::move(owner), std::move(callBack)));
}

void PopUpManager::ShowPopUp(PopUpType t, platform::Owner owner, std::string_view title, std::string_view contents,
                             ResultAction callBack) {
  if (PopUp* p = Find(t)) p->ShowPopup(title, contents, PopUp::OwnedResultAction(std::move(owner), std::move(callBack)));
}

void PopUpManager::ClosePopUp(PopUpType t) {
  // Goes through ActivePopUp rather than SetActive so that a toast also resets its faded colours.
  if (PopUp* p = Find(t)) p->ActivePopUp(false);
}

bool PopUpManager::CheckActivePopUp(PopUpType t) {
  PopUp* p = Find(t);
  // A missing manager or popup counts as not showing.
  return p && p->gameObject()->activeSelf();
}

}  // namespace brisora
