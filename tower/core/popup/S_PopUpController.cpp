/*
 * Keeps the scene's dialogs in one ordered list and turns calls by id into the events of the
 * dialog found. The dialog's own handlers set isNowOpen, and the toggle, the back key and
 * IsNowOpen read that flag back. The order of the list doubles as the layer order, so entries must
 * be appended, not sorted.
 */
#include "tower/core/popup/S_PopUpController.h"

#include <algorithm>

#include "app/popup/BackKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace brisora {

void S_PopUpController::Awake() {
  // Only the instance that wins the registration collects dialogs.
  if (RegisterInstance()) Register();
}

void S_PopUpController::Register() {
  for (UI_PopUp* popUp : gameObject()->GetComponentsInChildren<UI_PopUp>(true)) {
    if (Find(popUp->popUpId)) {
      platform::Log::Error("scene fault: two tower popups share the id \"" + popUp->popUpId +
                           "\"; popups from this one on are not registered");
      return;
    }
    popUpList.push_back({popUp->popUpId, platform::Weak<UI_PopUp>(popUp)});
  }
}

bool S_PopUpController::AddPopUp(UI_PopUp* popUp) {
  if (!popUp || Find(popUp->popUpId)) return false;
  popUpList.push_back({popUp->popUpId, platform::Weak<UI_PopUp>(popUp)});
  return true;
}

void S_PopUpController::ClaimBackKey(std::vector<std::string> ignoreWhileOpen) {
  // Replaces the earlier list, so a second claim does not add to the first.
  backKeyIgnoredWhileOpen_ = std::move(ignoreWhileOpen);
  BackKey::Of(app()).Claim(this, [this] { OnBackKey(); });
}

void S_PopUpController::OnBackKey() {
  const bool ignored = std::any_of(backKeyIgnoredWhileOpen_.begin(), backKeyIgnoredWhileOpen_.end(),
                                   [this](const std::string& id) { return IsNowOpen(id); });
  // The ignore test comes first and short-circuits, so an ignored key press closes nothing.
  if (ignored || ClosePopUpLastLayer()) return;
  OnOffPopUp("Exit");
}

UI_PopUp* S_PopUpController::Find(std::string_view popUpId) const {
  for (const Entry& e : popUpList)
    if (e.id == popUpId) return e.popUp.get();
  return nullptr;
}

void S_PopUpController::OpenPopUp(std::string_view popUpId) {
  if (UI_PopUp* p = Find(popUpId)) p->onOpenEvent.Invoke();
}

void S_PopUpController::OpenPopUp(std::string_view popUpId, const SendData& sendData) {
  // UI_PopUp subscribes to this event only when TakesData() is true; for other dialogs the call
  // opens nothing.
  if (UI_PopUp* p = Find(popUpId)) p->onOpenEventWithData.Invoke(sendData);
}

void S_PopUpController::ClosePopUp(std::string_view popUpId) {
  if (UI_PopUp* p = Find(popUpId)) p->onCloseEvent.Invoke();
}

void S_PopUpController::OnOffPopUp(std::string_view popUpId) {
  UI_PopUp* p = Find(popUpId);
  if (!p) return;
  if (p->isNowOpen)
    ClosePopUp(popUpId);
  else
    OpenPopUp(popUpId);
}

bool S_PopUpController::IsNowOpen(std::string_view popUpId) const {
  const UI_PopUp* p = Find(popUpId);
  return p && p->isNowOpen;
}

bool S_PopUpController::ClosePopUpLastLayer() {
  // Walks from the end because later entries lie above earlier ones.
  for (auto it = popUpList.rbegin(); it != popUpList.rend(); ++it) {
    UI_PopUp* p = it->popUp.get();
    if (p && p->isNowOpen) {
      // Calls the virtual method directly, so onCloseEvent is not raised on this path.
      p->ClosePopUp();
      return true;
    }
  }
  return false;
}

}  // namespace brisora
