#pragma once
// A capture box edge handle: the selection handle's drag, kept on its vertical line.

#include "studio/editing/StudioObjectScalerHandle.h"

namespace brisora {

class StudioCaptureBoxHandle : public platform::Behaviour<StudioCaptureBoxHandle, StudioObjectScalerHandle> {
 public:
  StudioCaptureBoxHandle() = default;
  StudioCaptureBoxHandle(const StudioCaptureBoxHandle&) = delete;

  void OnDrag(platform::ui::PointerEventData& eventData) override;
};

}  // namespace brisora
