#pragma once
// Keyboard test bench: raises a panel above the on-screen keyboard while it shows and puts it
// back when the keyboard is hidden (button, Escape or Home).

#ifdef BRISORA_DEVELOPER

#include "game/devtools/MobileInputField.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class Test : public platform::Behaviour<Test> {
 public:
  Test() = default;
  Test(const Test& o);

  platform::Weak<platform::ui::RectTransform> chatInputFieldTrans;
  platform::Weak<platform::ui::RectTransform> targetPanelTr;
  platform::Weak<MobileInputField> mobileInputField;
  platform::Weak<platform::ui::InputField> inputField;
  platform::Weak<platform::ui::RectTransform> chatStartBtnTr;
  platform::Weak<platform::ui::RectTransform> initInputFieldTr;
  float initY = 0;
  bool isShowingKeyboard = false;

  void ShowKeyboard(bool _isShow, float _height);
  void OnClickedKeyboard() { ShowKeyboard(true, 700); }
  void HideKeyboard();
  void OnClickedStartChat();
  float GetRelativeKeyboardHeight(float keyboardHeight, platform::ui::RectTransform* canvasRectTrans);
  // Screen height minus the visible display frame: no on-screen keyboard on a desktop, so 0.
  float GetKeyboardHeight();

  void Awake() override;
  void Update() override;

 private:
  void MovePanelToRest();
  platform::Subscription keyboard_;
};

// A "Test" bench object under `canvas` with the rectangles, fields and buttons it refers to.
platform::GameObject* BuildKeyboardTestBench(platform::GameObject* canvas);

}  // namespace brisora

#endif
