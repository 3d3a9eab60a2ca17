/*
 * Lets the inherited drag move the handle, then resets local x and z to 0 so that only its height
 * changes.
 */
#include "studio/capture/StudioCaptureBoxHandle.h"

#include "platform/core/GameObject.h"

namespace brisora {

void StudioCaptureBoxHandle::OnDrag(platform::ui::PointerEventData& eventData) {
  StudioObjectScalerHandle::OnDrag(eventData);
  transform().set_localPosition({0, transform().localPosition().y, 0});
}

}  // namespace brisora
