#pragma once
// A two-state colour of one graphic; the inactive one when its object is deactivated.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Graphic.h"

namespace brisora {

class UI_ColorChanger : public platform::Behaviour<UI_ColorChanger> {
 public:
  platform::Weak<platform::ui::Graphic> targetGraphic;
  platform::Color activeColor, inactiveColor;

  void ChangeColor(bool isActive) {
    if (platform::ui::Graphic* g = targetGraphic.get()) g->set_color(isActive ? activeColor : inactiveColor);
  }
  void OnDisable() override { ChangeColor(false); }
};

}  // namespace brisora
