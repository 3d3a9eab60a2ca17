/*
 * Builds a notice dialog once and refills its text, button label and callback from the data sent
 * with each opening. Both buttons share the isClicked guard, so the first press blocks the other
 * button too until the dialog is opened again.
 */
#include "tower/core/dialogs/UI_PopUp_ButtonNotice.h"

#include "tower/core/popup/PopUpData.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_ButtonNotice* UI_PopUp_ButtonNotice::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_ButtonNotice>(canvas, kId, {820, 560}, "tower_notice_title", &window);
  self->contentText = UiKit::Text("contentText", window, {{740, 200}, {0, 30}}, {.size = 40}, "");
  platform::ui::Button* action = Kit::ActionButton("btnNoticeAction", window, {{400, 130}, {0, -180}}, "");
  // Relies on the action button having a child named "Text" that carries a label; neither lookup
  // is checked.
  self->buttonText = action->gameObject()->FindChild("Text")->GetComponent<platform::ui::Label>();
  Kit::Bind(action, self, &UI_PopUp_ButtonNotice::ClickButton);
  Kit::RebindClose(window, self, &UI_PopUp_ButtonNotice::ClickClosePopUp);
  return self;
}

void UI_PopUp_ButtonNotice::OpenPopUp(const SendData& sendData) {
  isClicked = false;
  UI_PopUp::OpenPopUp(sendData);
  // The pointer form of any_cast gives null for data of another type instead of throwing. Texts
  // and callback are then cleared, so nothing from the previous opening remains.
  const auto* data = std::any_cast<ButtonNoticeData>(&sendData);
  if (platform::ui::Label* text = contentText.get()) text->set_text(data ? data->contentString : "");
  if (platform::ui::Label* text = buttonText.get()) text->set_text(data ? data->buttonString : "");
  callback = data ? data->callback : nullptr;
}

void UI_PopUp_ButtonNotice::ClickClosePopUp() {
  if (isClicked) return;
  isClicked = true;
  ClosePopUp();
}

void UI_PopUp_ButtonNotice::ClickButton() {
  if (isClicked) return;
  isClicked = true;
  // The guard is already set at this point, so a callback that leads back to this button cannot
  // run itself twice.
  if (callback) callback();
  ClosePopUp();
}

}  // namespace brisora
