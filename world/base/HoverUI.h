#pragma once
// Marks an interface element whose presses must not reach the world: pointer down sets the hover
// flag, pointer up clears it, and leaving the element clears it when this element set it. Only
// while enabled and in the world scene.

#include "platform/core/Behaviour.h"
#include "platform/ui/EventInterfaces.h"

namespace brisora {

class HoverUI : public platform::Behaviour<HoverUI>,
                public platform::ui::IPointerDownHandler,
                public platform::ui::IPointerUpHandler,
                public platform::ui::IPointerExitHandler {
 public:
  void OnPointerDown(platform::ui::PointerEventData& e) override;
  void OnPointerUp(platform::ui::PointerEventData& e) override;
  void OnPointerExit(platform::ui::PointerEventData& e) override;

 private:
  bool Active() const;
  bool setHover_ = false;
};

}  // namespace brisora
