#pragma once
// A capture box size button: FULL fills the screen, any other type makes the square. It wears the
// active look while its size is the box's, else the disabled look (FREE never is).

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "studio/capture/StudioCaptureBox.h"

namespace brisora {

class CaptureBoxSizeButton : public platform::Behaviour<CaptureBoxSizeButton> {
 public:
  CaptureBoxSizeButton() = default;
  CaptureBoxSizeButton(const CaptureBoxSizeButton&) = delete;

  static constexpr platform::Color ACTIVE_COLOR{0, 0.5686275f, 0.91764706f, 1};
  static constexpr platform::Color DISABLE_COLOR{0.19607843f, 0.19607843f, 0.19607843f, 1};

  platform::Weak<platform::ui::Image> button;                              // scene
  std::shared_ptr<platform::render::Sprite> activeSprite, disableSprite;  // scene
  platform::Weak<platform::ui::Label> buttonText;                          // scene
  platform::Weak<StudioCaptureBox> studioCaptureBox;                       // scene
  CaptureBoxSizeType captureBoxSizeType = CaptureBoxSizeType::SQUARE;      // scene

  bool IsActiveLook() const { return active_; }
  void OnClick();
  void Start() override;

 private:
  void SetLook(bool active);

  bool active_ = false;
  platform::SubscriptionSet boxEvents_;
};

}  // namespace brisora
