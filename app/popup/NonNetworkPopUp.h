#pragma once
// The title scene's notice while the device has no network; only ClosePopUp hides it.

#include "app/popup/PopUp.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class NonNetworkPopUp : public platform::Behaviour<NonNetworkPopUp, PopUp> {
 public:
  platform::Weak<platform::ui::Label> txtTitle;     // scene
  platform::Weak<platform::ui::Label> txtContents;  // scene

  using PopUp::ShowPopup;
  void InitPopUp() override;
  void ActivePopUp(bool b) override;
  void ShowPopup(std::string_view title, std::string_view contents) override;
};

}  // namespace brisora
