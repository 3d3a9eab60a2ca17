#pragma once
// Press feedback: a press shrinks the target to punchScale (0.95) of its first scale in 0.1 s; the
// finger leaving it or the click restores it. Off once ControlActivePunchScale(false) ran.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/EventInterfaces.h"

namespace brisora {

class UI_ControlScaleOnClick : public platform::Behaviour<UI_ControlScaleOnClick>,
                               public platform::ui::IPointerDownHandler,
                               public platform::ui::IPointerExitHandler,
                               public platform::ui::IPointerClickHandler {
 public:
  static constexpr float kSeconds = 0.1f;
  platform::Weak<platform::GameObject> targetTrans;  // this object when unset
  bool firstScaleIsOne = false;
  float punchScale = 0.95f;
  platform::Vector3 firstScale{1, 1, 1};
  bool isActivePunchScale = true;

  void Awake() override;
  void OnPointerDown(platform::ui::PointerEventData& e) override;
  void OnPointerExit(platform::ui::PointerEventData& e) override;
  void OnPointerClick(platform::ui::PointerEventData& e) override;
  void ControlActivePunchScale(bool isActive);

 private:
  void ScaleTo(platform::Vector3 scale);
};

}  // namespace brisora
