#pragma once
// "ButtonNotice" (data: ButtonNoticeData): a text and one labelled action button. The action button
// runs the data's callback, then closes; the close button never runs it. Either acts once per
// opening.

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_ButtonNotice : public UI_PopUp {
 public:
  static constexpr const char* kId = "ButtonNotice";
  platform::Weak<platform::ui::Label> contentText, buttonText;
  std::function<void()> callback;
  bool isClicked = false;

  static UI_PopUp_ButtonNotice* Build(platform::GameObject* canvas);
  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClickClosePopUp();
  void ClickButton();
};

}  // namespace brisora
