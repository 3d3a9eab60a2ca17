/*
 * Asks for a rating, with one latch, isClosed, shared by the rate and close buttons. Whichever is
 * pressed first wins, and OpenPopUp clears the latch for the next opening.
 */
#include "tower/core/dialogs/UI_PopUp_RateUs.h"

#include "app/base/LanguageManager.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_RateUs* UI_PopUp_RateUs::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_RateUs>(canvas, kId, {820, 560}, "tower_rate_title", &window);
  UiKit::Text("contentText", window, {{740, 200}, {0, 30}}, {.size = 40},
              LanguageManager::TranslateLanguage("tower_rate_contents"));
  Kit::Bind(Kit::ActionButton("btnRate", window, {{400, 130}, {0, -180}}, "tower_rate"), self, &UI_PopUp_RateUs::ClickRate);
  // The close button is bound to the guarded handler so that it obeys the same latch as the rate
  // button.
  Kit::RebindClose(window, self, &UI_PopUp_RateUs::ClickClosePopUp);
  return self;
}

void UI_PopUp_RateUs::OpenPopUp(const SendData& sendData) {
  isClosed = false;
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_RateUs::ClickClosePopUp() {
  if (isClosed) return;
  isClosed = true;
  ClosePopUp();
}

// The dialog closes before the game manager is called, so it goes away even when there is no
// manager.
void UI_PopUp_RateUs::ClickRate() {
  if (isClosed) return;
  isClosed = true;
  ClosePopUp();
  if (M_GameManager* game = M_GameManager::Instance()) game->ClickRate();
}

}  // namespace brisora
