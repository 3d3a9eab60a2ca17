#pragma once
// An image behind the picture: a tap on it (on no object) releases the selection.

#include "studio/editing/StudioObjectScaler.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/EventInterfaces.h"

namespace brisora {

class ScalerDisableTargetImage : public platform::Behaviour<ScalerDisableTargetImage>,
                                 public platform::ui::IPointerClickHandler {
 public:
  ScalerDisableTargetImage() = default;
  ScalerDisableTargetImage(const ScalerDisableTargetImage&) = delete;

  platform::Weak<StudioObjectScaler> studioObjectScaler;  // scene

  void Disable();
  void OnPointerClick(platform::ui::PointerEventData&) override { Disable(); }
};

}  // namespace brisora
