#pragma once
// "SimpleNotice" (data: the text to show): one line and a close button; opened without a text the
// line is empty. Closing acts once per opening.

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_SimpleNotice : public UI_PopUp {
 public:
  static constexpr const char* kId = "SimpleNotice";
  platform::Weak<platform::ui::Label> contentText;
  bool isClicked = false;

  static UI_PopUp_SimpleNotice* Build(platform::GameObject* canvas);
  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
};

}  // namespace brisora
