#pragma once
// A short notice that fades in, re-measures its box around the new text and hides itself after
// `duration` seconds of game time. A second show replaces the text and restarts the timer.

#include <vector>

#include "app/popup/PopUp.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class ToastPopUp : public platform::Behaviour<ToastPopUp, PopUp> {
 public:
  static constexpr float kFadeSeconds = 0.2f;

  float duration = 2;                              // scene
  platform::Weak<platform::ui::Label> txtToast;   // scene
  platform::Weak<platform::ui::Image> bgImg;      // scene
  platform::Color bgColor{0, 0, 0, 0.5f};         // scene may change it
  std::vector<platform::Weak<platform::ui::ContentSizeFitter>> sizeFitters;  // collected by InitPopUp

  using PopUp::ShowPopup;
  void InitPopUp() override;
  void ActivePopUp(bool b) override;
  void ShowPopup(std::string_view text) override;

 private:
  void SetHiddenColors();
  void SetFittersEnabled(bool on);
  platform::Routine UpdateText(std::string text);
};

}  // namespace brisora
