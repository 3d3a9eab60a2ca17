#pragma once
// The colour popup's paste button: looks and answers taps only while a colour can be pasted.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class RGBPasteButton : public platform::Behaviour<RGBPasteButton> {
 public:
  platform::Weak<platform::ui::Button> button;       // scene
  platform::Weak<platform::ui::Image> outlineImage;  // scene
  platform::Weak<platform::ui::Label> pasteText;     // scene
  platform::Color outlineActiveColor{0.95f, 0.55f, 0.65f}, outlineDisableColor{0.72f, 0.73f, 0.78f};  // scene
  platform::Color textActiveColor = platform::Color::Black(), textDisableColor{0.5f, 0.5f, 0.5f};    // scene

  void SetActive() { Look(true); }
  void SetDisable() { Look(false); }
  bool IsActive() const { return button && button->interactable(); }

 private:
  void Look(bool active);
};

}  // namespace brisora
