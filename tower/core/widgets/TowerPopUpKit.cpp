/*
 * Builds the shared parts of the tower dialogs and passes sound, open and close requests to the
 * live controllers. Frame lays out the window and wires its close button to the popup controller
 * by dialog id. The request helpers look their controller up at each call and do nothing when
 * there is none.
 */
#include "tower/core/widgets/TowerPopUpKit.h"

#include "app/base/LanguageManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/widgets/UI_LoopRotate.h"

namespace brisora {

using K = UiKit;

// The dialog's popUpId must be set before this runs, because the close handler keeps its own copy
// of it. Make keeps that order.
platform::GameObject* TowerPopUpKit::Frame(UI_PopUp* popUp, platform::Vector2 size, std::string_view titleKey) {
  GameObject* root = popUp->gameObject();
  popUp->popUpBackImage = K::Panel("popUpBack", root, platform::Color{0, 0, 0, 0});
  GameObject* window = K::Image("popUpWindow", root, {size, {0, 0}}, kWindow)->gameObject();
  popUp->popUpTrans = window;
  // Positions count from the window's centre: in a window 800 high the header's centre is at 340,
  // so its 120 height ends flush with the top edge at 400.
  K::Image("header", window, {{size.x, 120}, {0, size.y / 2 - 60}}, kHeader);
  // The width leaves room for the close button: in a window 800 wide the title ends at x 280, just
  // where the button begins.
  K::Text("titleText", window, {{size.x - 240, 110}, {0, size.y / 2 - 60}},
          {.size = 52, .color = platform::Color::White(), .style = platform::ui::FontStyle::Bold, .shrinkTo = 30},
          LanguageManager::TranslateLanguage(titleKey));
  auto* close = K::Button("btnClose", window, {{100, 100}, {size.x / 2 - 70, size.y / 2 - 60}}, kAccent);
  // Captures the id rather than the dialog, so the handler holds no pointer that could outlive it.
  close->onClick.Add([id = popUp->popUpId] {
    if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
    if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->ClosePopUp(id);
  });
  return window;
}

platform::ui::Button* TowerPopUpKit::ActionButton(const std::string& name, GameObject* parent, const UiKit::Box& box,
                                                  std::string_view textKey, platform::Color color) {
  return K::Button(name, parent, box, color,
                   {.text = LanguageManager::TranslateLanguage(textKey),
                    .look = {.size = 40, .color = platform::Color::White(), .shrinkTo = 24},
                    .inset = {12, 6}});
}

// Places other than 1 and 2 all give bronze.
platform::Color TowerPopUpKit::MedalColor(int place) {
  return place == 1 ? kGold : place == 2 ? kSilver : kBronze;
}

// Both plates are created before the gift and scale with it: size 200 gives 300 and 250. `back`
// and `front` are written unconditionally and must not be null.
platform::GameObject* TowerPopUpKit::Gift(GameObject* window, platform::Vector2 at, float size, GameObject** back,
                                          GameObject** front) {
  *back = K::Picture("giftBackgroundBack", window, {{size * 1.5f, size * 1.5f}, at}, kMine)->gameObject();
  *front = K::Picture("giftBackgroundFront", window, {{size * 1.25f, size * 1.25f}, at}, {1, 1, 1, 0.7f})->gameObject();
  (*front)->AddComponent<UI_LoopRotate>()->rotateAmount = 10;
  GameObject* gift = K::Picture("giftImage", window, {{size, size}, at}, kAccent)->gameObject();
  // A child of the gift, so it follows the gift's own scaling and movement.
  K::Picture("giftRibbon", gift, {{size / 5, size}, {0, 0}}, kHeader);
  return gift;
}

void TowerPopUpKit::Sfx(SFX sfx) {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(sfx);
}

void TowerPopUpKit::Open(std::string_view popUpId) {
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(popUpId);
}

void TowerPopUpKit::Open(std::string_view popUpId, const UI_PopUp::SendData& data) {
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(popUpId, data);
}

void TowerPopUpKit::Close(std::string_view popUpId) {
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->ClosePopUp(popUpId);
}

}  // namespace brisora
