#pragma once
// An error or refusal with one confirm button. Confirm runs the stored action and leaves the
// popup open (closing is the action's business); without an action it closes the popup.

#include "app/popup/PopUp.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class WorningPopUp : public platform::Behaviour<WorningPopUp, PopUp> {
 public:
  platform::Weak<platform::ui::Label> txtTitle;     // scene
  platform::Weak<platform::ui::Label> txtContents;  // scene
  OwnedAction callback;

  using PopUp::ShowPopup;
  void InitPopUp() override;
  void ActivePopUp(bool b) override;
  void ShowPopup(std::string_view title, std::string_view contents) override;
  void ShowPopup(std::string_view title, std::string_view contents, OwnedAction action) override;
  void OnClickedConfirm() override;
};

}  // namespace brisora
