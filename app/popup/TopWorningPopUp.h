#pragma once
// A one-line warning at the top that hides itself after `duration`. Its type is set in the
// scene; a second show does not stop the first show's timer.

#include "app/popup/PopUp.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class TopWorningPopUp : public platform::Behaviour<TopWorningPopUp, PopUp> {
 public:
  float duration = 2;                             // scene
  platform::Weak<platform::ui::Label> txtPopUp;  // scene

  using PopUp::ShowPopup;
  void InitPopUp() override;
  void ActivePopUp(bool b) override;
  void ShowPopup(std::string_view text) override;
};

}  // namespace brisora
