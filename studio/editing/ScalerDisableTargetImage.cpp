/*
 * A tap drops the selection through the scaler's DisableTarget; without a scaler or a target
 * nothing happens and nothing is logged.
 */
#include "studio/editing/ScalerDisableTargetImage.h"

#include "platform/core/Log.h"

namespace brisora {

void ScalerDisableTargetImage::Disable() {
  StudioObjectScaler* scaler = studioObjectScaler.get();
  if (!scaler || !scaler->Target()) return;
  scaler->DisableTarget();
  platform::Log::Info("studio selection released");
}

}  // namespace brisora
