#pragma once
// Puts its scroll view back at the start whenever it becomes active: the left end of a horizontal
// list, the top of a vertical one.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class UI_ScrollInitOnEnable : public platform::Behaviour<UI_ScrollInitOnEnable> {
 public:
  platform::Weak<platform::ui::ScrollRect> scrollRect;

  void OnEnable() override {
    platform::ui::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    if (scroll->horizontal()) scroll->set_horizontalNormalizedPosition(0);
    if (scroll->vertical()) scroll->set_verticalNormalizedPosition(1);
  }
};

}  // namespace brisora
