/*
 * Takes a typed name and sends it to the user record. Every text change runs SetName, which
 * switches the button; a press checks the name again, sends it and waits for the callback to close
 * the dialog. isSending_ blocks both paths in between.
 */
#include "tower/core/dialogs/UI_PopUp_SetName.h"

#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/TowerNameRule.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

UI_PopUp_SetName* UI_PopUp_SetName::Build(platform::GameObject* canvas) {
  using K = UiKit;
  platform::GameObject* window = nullptr;
  auto* self = TowerPopUpKit::Make<UI_PopUp_SetName>(canvas, kId, {900, 620}, "tower_set_name_title", &window);
  K::Image("nameGround", window, {{700, 110}, {0, 40}}, platform::Color::White());
  auto* input = K::Input("nameInputField", window, {{700, 110}, {0, 40}}, {.size = 44}, {20, 0});
  self->nameInputField = input;
  self->typed_ = input->onValueChanged.Subscribe(self, [self](const std::string& text) { self->SetName(text); });
  auto* ok = TowerPopUpKit::ActionButton("okButton", window, {{360, 130}, {0, -170}}, "tower_ok");
  ok->onClick.Add([w = platform::Weak(self)] {
    if (auto* p = w.get()) p->ClickCompletSetName();
  });
  // The button starts off because no text change has yet been checked.
  ok->set_interactable(false);
  self->okButton = ok;
  return self;
}

void UI_PopUp_SetName::SetName(const std::string& name) {
  if (platform::ui::Button* ok = okButton.get()) ok->set_interactable(!isSending_ && TowerNameRule::IsValid(name));
}

void UI_PopUp_SetName::ClickCompletSetName() {
  M_DataManager* data = M_DataManager::Instance();
  platform::ui::InputField* input = nameInputField.get();
  if (!data || !input || isSending_ || !TowerNameRule::IsValid(input->text())) return;
  isSending_ = true;
  // Called for its effect on the button: with isSending_ already set it turns the button off, so
  // the flag must come first.
  SetName(input->text());
  // The callback may arrive after the dialog is gone, hence the weak handle.
  data->dbUser.UpdateUserName(input->text(), [w = platform::Weak(this)] {
    UI_PopUp_SetName* p = w.get();
    if (!p) return;
    p->isSending_ = false;
    if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->ClosePopUp(kId);
  });
}

}  // namespace brisora
