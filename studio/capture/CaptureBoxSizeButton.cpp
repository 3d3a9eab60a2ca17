/*
 * Makes a button set the capture box's size and mirror the box's state: a click only asks the box
 * to resize, and the look changes when the box's events come back, which keeps several buttons on
 * one box in agreement.
 */
#include "studio/capture/CaptureBoxSizeButton.h"

namespace brisora {

void CaptureBoxSizeButton::Start() {
  StudioCaptureBox* box = studioCaptureBox.get();
  if (!box) return;
  const auto look = [this](CaptureBoxSizeType size) {
    return [this, size] { SetLook(captureBoxSizeType == size); };
  };
  boxEvents_ += box->OnSquareSizeEvent.Subscribe(platform::Owner(this), look(CaptureBoxSizeType::SQUARE));
  boxEvents_ += box->OnFullSizeEvent.Subscribe(platform::Owner(this), look(CaptureBoxSizeType::FULL));
  // Dragging a handle gives a free size that matches no button, so each one drops its active look.
  boxEvents_ += box->OnRectSizeChangedEvent.Subscribe(platform::Owner(this), [this] { SetLook(false); });
  // The box starts square.
  SetLook(captureBoxSizeType == CaptureBoxSizeType::SQUARE);
}

void CaptureBoxSizeButton::OnClick() {
  StudioCaptureBox* box = studioCaptureBox.get();
  if (!box) return;
  if (captureBoxSizeType == CaptureBoxSizeType::FULL) box->ResizeFullRect();
  else box->ResizeSquareRect();
}

void CaptureBoxSizeButton::SetLook(bool active) {
  active_ = active;
  if (button) button->set_sprite(active ? activeSprite : disableSprite);
  if (buttonText) buttonText->set_color(active ? ACTIVE_COLOR : DISABLE_COLOR);
}

}  // namespace brisora
