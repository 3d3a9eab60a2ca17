#pragma once
// A warning with one confirm button that runs the stored action (when there is one) and then
// closes the popup.

#include "app/popup/PopUp.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class WorldWorningPopUp : public platform::Behaviour<WorldWorningPopUp, PopUp> {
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
