/*
 * Sets the text before activating itself and starts the hide timer last. InitPopUp leaves
 * `popupType` alone, so the scene's value decides which requests reach this popup.
 */
#include "app/popup/TopWorningPopUp.h"

#include <string>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

void TopWorningPopUp::InitPopUp() { ActivePopUp(false); }

void TopWorningPopUp::ActivePopUp(bool b) { gameObject()->SetActive(b); }

void TopWorningPopUp::ShowPopup(std::string_view text) {
  if (popupType == PopUpType::TOAST) platform::Trace::Write("toast", "\"" + std::string(text) + "\"");
  PlayPopUpSound();
  if (auto* label = txtPopUp.get()) label->set_text(std::string(text));
  ActivePopUp(true);
  ProcessTimer(duration);
}

}  // namespace brisora
