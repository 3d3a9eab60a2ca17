/*
 * The handle moves before the event is raised, so StudioObjectScaler's listener can still put it
 * on the object's corner.
 */
#include "studio/editing/StudioObjectScalerHandle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace brisora {

void StudioObjectScalerHandle::OnDrag(platform::ui::PointerEventData& eventData) {
  transform().set_position({eventData.position.x, eventData.position.y, 0});
  DragEvent.Invoke(eventData.position);
}

}  // namespace brisora
