/*
 * Builds the dialog for a currency that has run short and leads from it to the store. Its
 * decoration rests at scale zero between openings: Build and OnDisable put it there, and each
 * opening starts a coroutine that grows it after a pause.
 */
#include "tower/core/dialogs/UI_PopUp_Assetless.h"

#include "app/base/LanguageManager.h"
#include "platform/anim/Tweens.h"
#include "tower/core/dialogs/UI_PopUp_Store.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;
using platform::GameObject;

UI_PopUp_Assetless* UI_PopUp_Assetless::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_Assetless>(canvas, kId, {820, 520}, "tower_assetless_title", &window);
  UiKit::Text("contentText", window, {{740, 180}, {0, 20}}, {.size = 40},
              LanguageManager::TranslateLanguage("tower_assetless_contents"));
  Kit::Bind(Kit::ActionButton("btnGoStore", window, {{360, 130}, {0, -170}}, "tower_store_title"), self,
            &UI_PopUp_Assetless::ClickGoStore);
  Kit::RebindClose(window, self, &UI_PopUp_Assetless::ClickClosePopUp);
  GameObject* deco = UiKit::Picture("topDeco", window, {{220, 90}, {0, 300}}, Kit::kAccent)->gameObject();
  UiKit::Text("topDecoMark", deco, UiKit::Box::Fill(), {.size = 56, .color = platform::Color::White()}, "!");
  deco->transform().set_localScale({0, 0, 0});
  self->topDeco = deco;
  return self;
}

void UI_PopUp_Assetless::OpenPopUp(const SendData& sendData) {
  // The same dialog object serves repeated openings, so the guard set by the last close has to be
  // lifted here.
  isClicked = false;
  UI_PopUp::OpenPopUp(sendData);
  // Ends a pause still pending from an earlier opening, so that only one PopDeco is left to start
  // the growth.
  StopAllCoroutines();
  StartCoroutine(PopDeco());
}

platform::Routine UI_PopUp_Assetless::PopDeco() {
  co_await platform::WaitForSeconds(kDecoPause);
  // The object may have been destroyed during the pause, hence the check through the weak
  // reference.
  if (GameObject* deco = topDeco.get())
    platform::anim::TweenScale(deco->transform(), {1, 1, 1}, kDecoGrow).SetEase(platform::anim::Ease::OutBack);
}

void UI_PopUp_Assetless::OnDisable() {
  if (GameObject* deco = topDeco.get()) {
    // The tween is stopped before the scale is reset; one still running would go on enlarging the
    // decoration after the reset.
    platform::anim::KillTweens(&deco->transform());
    deco->transform().set_localScale({0, 0, 0});
  }
}

void UI_PopUp_Assetless::ClickClosePopUp() {
  if (isClicked) return;
  isClicked = true;
  ClosePopUp();
}

void UI_PopUp_Assetless::ClickGoStore() {
  ClosePopUp();
  Kit::Open(UI_PopUp_Store::kId, SendData(StoreFocusType::Asset));
}

}  // namespace brisora
