/*
 * Shows the credits text in a framed window; opening clears the click flag and the first close
 * sets it, so repeated closes are ignored until the next opening.
 */
#include "tower/core/dialogs/UI_PopUp_Credit.h"

#include "app/base/LanguageManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_Credit* UI_PopUp_Credit::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_Credit>(canvas, kId, {860, 900}, "tower_credit_title", &window);
  UiKit::Text("contentText", window, {{760, 700}, {0, -40}}, {.size = 38},
              LanguageManager::TranslateLanguage("tower_credit_contents"));
  return self;
}

void UI_PopUp_Credit::OpenPopUp(const SendData& sendData) {
  // Cleared first, because a flag left over from the last closing would make ClosePopUp return
  // early.
  isClicked = false;
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_Credit::ClosePopUp() {
  if (isClicked) return;
  isClicked = true;
  UI_PopUp::ClosePopUp();
}

}  // namespace brisora
