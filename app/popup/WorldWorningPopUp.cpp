/*
 * Keeps the latest texts and action until the player confirms, then runs the action and closes the
 * popup itself, so an action need not close it.
 */
#include "app/popup/WorldWorningPopUp.h"

#include "app/popup/PopUpTexts.h"
#include "platform/core/GameObject.h"

namespace brisora {

void WorldWorningPopUp::InitPopUp() {
  popupType = PopUpType::WORLD_WORNING;
  ActivePopUp(false);
}

void WorldWorningPopUp::ActivePopUp(bool b) { gameObject()->SetActive(b); }

void WorldWorningPopUp::ShowPopup(std::string_view title, std::string_view contents) {
  ShowPopup(title, contents, OwnedAction{});
}

void WorldWorningPopUp::ShowPopup(std::string_view title, std::string_view contents, OwnedAction action) {
  TraceShow(title, contents);
  PlayPopUpSound();
  PopUpTexts::Set(txtTitle, txtContents, title, contents);
  // Overwritten even by an empty action, as the two-text overload passes, so confirm can't run the
  // action of an earlier show.
  callback = std::move(action);
  ActivePopUp(true);
}

void WorldWorningPopUp::OnClickedConfirm() {
  if (callback) {
    OwnedAction run = callback;  // the action may replace `callback`
    run();
  }
  ActivePopUp(false);
}

}  // namespace brisora
