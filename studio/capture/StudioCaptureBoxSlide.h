#pragma once
// The touch area that moves the capture box: a vertical drag moves it by 30 x frame time x the
// finger's travel per drag event.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/EventInterfaces.h"
#include "studio/capture/StudioCaptureBox.h"

namespace brisora {

class StudioCaptureBoxSlide : public platform::Behaviour<StudioCaptureBoxSlide>,
                              public platform::ui::IPointerDownHandler,
                              public platform::ui::IDragHandler {
 public:
  StudioCaptureBoxSlide() = default;
  StudioCaptureBoxSlide(const StudioCaptureBoxSlide&) = delete;

  static constexpr float kSpeed = 30;

  platform::Weak<StudioCaptureBox> studioCaptureBox;  // scene

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnDrag(platform::ui::PointerEventData& eventData) override;

 private:
  platform::Vector2 mousePos_;
};

}  // namespace brisora
