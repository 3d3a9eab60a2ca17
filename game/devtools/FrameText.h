#pragma once
// A frame-rate readout: "FPS: N" from the last frame's unscaled duration, refreshed every
// `_hudRefreshRate` seconds of unscaled time.

#ifdef BRISORA_DEVELOPER

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class FrameText : public platform::Behaviour<FrameText> {
 public:
  platform::Weak<platform::ui::Label> text;
  float _hudRefreshRate = 1;
  float _timer = 0;

  void Update() override;
};

// A "FrameText" label object in the top-left corner of `canvas`.
platform::GameObject* BuildFrameText(platform::GameObject* canvas);

}  // namespace brisora

#endif
