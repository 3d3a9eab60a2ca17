/*
 * Asks for confirmation and quits through the device layer; closing and quitting share one flag,
 * so whichever comes first after an opening blocks the other.
 */
#include "tower/core/dialogs/UI_PopUp_Exit.h"

#include "app/base/LanguageManager.h"
#include "platform/device/Device.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_Exit* UI_PopUp_Exit::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_Exit>(canvas, kId, {820, 520}, "tower_exit_title", &window);
  UiKit::Text("contentText", window, {{740, 160}, {0, 20}}, {.size = 40},
              LanguageManager::TranslateLanguage("tower_exit_contents"));
  Kit::Bind(Kit::ActionButton("btnQuit", window, {{360, 130}, {0, -170}}, "tower_quit"), self, &UI_PopUp_Exit::ClickQuit);
  return self;
}

void UI_PopUp_Exit::OpenPopUp(const SendData& sendData) {
  // The same dialog can be opened again after a cancel, so the flag must be cleared or both
  // buttons would stay dead.
  isClosed = false;
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_Exit::ClosePopUp() {
  if (isClosed) return;
  isClosed = true;
  UI_PopUp::ClosePopUp();
}

void UI_PopUp_Exit::ClickQuit() {
  if (isClosed) return;
  isClosed = true;
  platform::device::Device::Instance().Quit();
}

}  // namespace brisora
