/*
 * Builds a fixed notice whose OK button is bound to ClickOk, which asks the device layer to quit
 * without closing the dialog first.
 */
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"

#include "app/base/LanguageManager.h"
#include "platform/device/Device.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_DuplicateLogin* UI_PopUp_DuplicateLogin::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_DuplicateLogin>(canvas, kId, {820, 520}, "tower_duplicate_login_title", &window);
  // Make has to run before this, since it fills in the window whose close button is hidden here.
  Kit::HideClose(window);
  UiKit::Text("contentText", window, {{740, 180}, {0, 20}}, {.size = 40},
              LanguageManager::TranslateLanguage("tower_duplicate_login_contents"));
  Kit::Bind(Kit::ActionButton("btnDuplicateOk", window, {{360, 130}, {0, -170}}, "tower_ok"), self,
            &UI_PopUp_DuplicateLogin::ClickOk);
  return self;
}

void UI_PopUp_DuplicateLogin::ClickOk() { platform::device::Device::Instance().Quit(); }

}  // namespace brisora
