/*
 * Both buttons lead to Answer, which passes the result to the one stored action and then closes
 * the popup. The action therefore has to tell YES from NO itself.
 */
#include "app/popup/YesOrNoPopup.h"

#include "app/popup/PopUpTexts.h"
#include "platform/core/GameObject.h"

namespace brisora {

void YesOrNoPopup::InitPopUp() {
  popupType = PopUpType::YES_OR_NO;
  ActivePopUp(false);
}

void YesOrNoPopup::ActivePopUp(bool b) { gameObject()->SetActive(b); }

void YesOrNoPopup::ShowPopup(std::string_view title, std::string_view contents, OwnedResultAction action) {
  TraceShow(title, contents);
  PlayPopUpSound();
  PopUpTexts::Set(txtTitle, txtContents, title, contents);
  callback = std::move(action);
  ActivePopUp(true);
}

void YesOrNoPopup::OnClickedYes() { Answer(CallbackResult::YES); }

void YesOrNoPopup::OnClickedNo() { Answer(CallbackResult::NO); }

void YesOrNoPopup::Answer(CallbackResult result) {
  // With no action stored, either button only closes the popup.
  if (callback) {
    OwnedResultAction run = callback;  // the action may ask a new question and replace `callback`
    run(result);
  }
  ActivePopUp(false);
}

}  // namespace brisora
