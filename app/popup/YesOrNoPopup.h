#pragma once
// A confirmation: Yes answers YES, No answers NO to the stored result action, then the popup
// closes. A second question replaces the texts and the action of the first.

#include "app/popup/PopUp.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class YesOrNoPopup : public platform::Behaviour<YesOrNoPopup, PopUp> {
 public:
  platform::Weak<platform::ui::Label> txtTitle;     // scene
  platform::Weak<platform::ui::Label> txtContents;  // scene
  OwnedResultAction callback;

  using PopUp::ShowPopup;
  void InitPopUp() override;
  void ActivePopUp(bool b) override;
  void ShowPopup(std::string_view title, std::string_view contents, OwnedResultAction action) override;
  void OnClickedYes();
  void OnClickedNo();

 private:
  void Answer(CallbackResult result);
};

}  // namespace brisora
