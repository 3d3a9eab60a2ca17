/*
 * Keeps the latest action for the confirm button and, unlike WorldWorningPopUp, stays open after
 * running it. An action that wants the popup gone has to close it, for example with
 * PopUpManager::ClosePopUp.
 */
#include "app/popup/WorningPopUp.h"

#include "app/popup/PopUpTexts.h"
#include "platform/core/GameObject.h"

namespace brisora {

void WorningPopUp::InitPopUp() {
  popupType = PopUpType::WORNING;
  ActivePopUp(false);
}

void WorningPopUp::ActivePopUp(bool b) { gameObject()->SetActive(b); }

void WorningPopUp::ShowPopup(std::string_view title, std::string_view contents) {
  ShowPopup(title, contents, OwnedAction{});
}

void WorningPopUp::ShowPopup(std::string_view title, std::string_view contents, OwnedAction action) {
  TraceShow(title, contents);
  PlayPopUpSound();
  PopUpTexts::Set(txtTitle, txtContents, title, contents);
  // An empty action replaces the old one too, which puts confirm back to simply closing.
  callback = std::move(action);
  ActivePopUp(true);
}

void WorningPopUp::OnClickedConfirm() {
  if (!callback) {
    ActivePopUp(false);
    return;
  }
  OwnedAction run = callback;  // the action may show this popup again and replace `callback`
  run();
}

}  // namespace brisora
