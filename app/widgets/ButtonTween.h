#pragma once
// A press bounce on each completed click: down to 0.9 of the rest scale over 0.08 s and back over
// 0.2 s (ease-out quartic). A click during the bounce restarts it from the rest scale.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/EventInterfaces.h"

namespace brisora {

class ButtonTween : public platform::Behaviour<ButtonTween>, public platform::ui::IPointerClickHandler {
 public:
  static constexpr float onClickScale = 0.9f;
  platform::Vector3 defaultScale{1, 1, 1};

  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(platform::ui::PointerEventData& e) override;
};

}  // namespace brisora
