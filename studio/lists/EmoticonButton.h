#pragma once
// An emoticon by item code (610000: none) shown by its front-view emotion eyes; a tap gives the
// selected avatar image a copy of its record with that emoticon.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brisora {

class EmoticonButton : public platform::Behaviour<EmoticonButton> {
 public:
  EmoticonButton() = default;
  EmoticonButton(const EmoticonButton&) = delete;

  static constexpr int kBaseCode = 610000;

  std::vector<platform::Weak<platform::ui::Image>> eyeImage;  // scene: left, right
  platform::Weak<platform::ui::Button> button;                // scene
  int itemCode = kBaseCode;

  void Init(int code);
  void OnClick();
  void Awake() override;

 private:
  platform::Subscription tap_;
};

}  // namespace brisora
