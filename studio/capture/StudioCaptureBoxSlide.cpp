/*
 * Turns vertical finger travel into box moves by comparing each drag position with the one before;
 * the press supplies the first position, so a drag does not start with a jump.
 */
#include "studio/capture/StudioCaptureBoxSlide.h"

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace brisora {

void StudioCaptureBoxSlide::OnPointerDown(platform::ui::PointerEventData& eventData) { mousePos_ = eventData.position; }

void StudioCaptureBoxSlide::OnDrag(platform::ui::PointerEventData& eventData) {
  StudioCaptureBox* box = studioCaptureBox.get();
  if (box && box->gameObject()->activeInHierarchy()) {
    // Upward travel makes d negative, so both calls get a value of 0 or more: 20 pixels up gives
    // MoveUp(600), which is 12 pixels at a frame time of 0.02 s.
    const float d = mousePos_.y - eventData.position.y;
    if (d < 0) box->MoveUp(-d * kSpeed);
    else box->MoveDown(d * kSpeed);
  }
  // Updated even while the box is inactive, or the travel made meanwhile would be applied at once
  // when it returns.
  mousePos_ = eventData.position;
}

}  // namespace brisora
