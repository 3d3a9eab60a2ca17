/*
 * Fills the labels before switching the object on, so the notice opens with its new text;
 * InitPopUp has to run first, or the trace line names the default type.
 */
#include "app/popup/NonNetworkPopUp.h"

#include "app/popup/PopUpTexts.h"
#include "platform/core/GameObject.h"

namespace brisora {

void NonNetworkPopUp::InitPopUp() {
  popupType = PopUpType::NON_NETWORK_WORNING;
  ActivePopUp(false);
}

void NonNetworkPopUp::ActivePopUp(bool b) { gameObject()->SetActive(b); }

void NonNetworkPopUp::ShowPopup(std::string_view title, std::string_view contents) {
  TraceShow(title, contents);
  PlayPopUpSound();
  PopUpTexts::Set(txtTitle, txtContents, title, contents);
  ActivePopUp(true);
}

}  // namespace brisora
