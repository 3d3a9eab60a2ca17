#pragma once
// A tab button's look: its header text fades in (0.2 s) or out (0.1 s) and its bottom bar takes its
// active or inactive height (0.1 s); either part may be missing.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class UI_ControlActiveTapButton : public platform::Behaviour<UI_ControlActiveTapButton> {
 public:
  platform::Weak<platform::ui::Label> headerText;
  platform::Weak<platform::ui::RectTransform> buttomRect;
  float activeHeight = 0, inactiveHeight = 0;

  void ControlActive(bool isActive);
};

}  // namespace brisora
