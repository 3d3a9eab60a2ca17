#pragma once
// "SetName": the player types the tower name; "okButton" is on only for a name TowerNameRule
// takes (the app's word filter included), and takes it through the record; the dialog closes
// once the record has it.

#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_SetName : public UI_PopUp {
 public:
  static constexpr const char* kId = "SetName";

  platform::Weak<platform::ui::InputField> nameInputField;
  platform::Weak<platform::ui::Button> okButton;

  static UI_PopUp_SetName* Build(platform::GameObject* canvas);

  void SetName(const std::string& name);
  void ClickCompletSetName();

 private:
  platform::Subscription typed_;
  bool isSending_ = false;
};

}  // namespace brisora
