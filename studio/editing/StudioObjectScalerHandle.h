#pragma once
// The selection frame's corner handle: dragging it puts it under the pointer and reports where.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/EventInterfaces.h"

namespace brisora {

class StudioObjectScalerHandle : public platform::Behaviour<StudioObjectScalerHandle>,
                                 public platform::ui::IBeginDragHandler,
                                 public platform::ui::IDragHandler {
 public:
  StudioObjectScalerHandle() = default;
  StudioObjectScalerHandle(const StudioObjectScalerHandle&) = delete;

  platform::Event<platform::Vector2> DragEvent;

  void OnBeginDrag(platform::ui::PointerEventData&) override {}
  void OnDrag(platform::ui::PointerEventData& eventData) override;
};

}  // namespace brisora
