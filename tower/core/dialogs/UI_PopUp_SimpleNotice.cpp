/*
 * Shows one message, passed as the opening data, and lets it be closed once per opening.
 */
#include "tower/core/dialogs/UI_PopUp_SimpleNotice.h"

#include <string>

#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_SimpleNotice* UI_PopUp_SimpleNotice::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_SimpleNotice>(canvas, kId, {820, 460}, "tower_notice_title", &window);
  self->contentText = UiKit::Text("contentText", window, {{740, 200}, {0, -30}}, {.size = 40}, "");
  return self;
}

void UI_PopUp_SimpleNotice::OpenPopUp(const SendData& sendData) {
  isClicked = false;
  UI_PopUp::OpenPopUp(sendData);
  // Only a std::string matches: a string literal put straight into the std::any is a const char*
  // and shows as empty text. Setting the text either way also clears the previous message.
  const std::string* text = std::any_cast<std::string>(&sendData);
  if (platform::ui::Label* label = contentText.get()) label->set_text(text ? *text : std::string());
}

void UI_PopUp_SimpleNotice::ClosePopUp() {
  if (isClicked) return;
  isClicked = true;
  UI_PopUp::ClosePopUp();
}

}  // namespace brisora
