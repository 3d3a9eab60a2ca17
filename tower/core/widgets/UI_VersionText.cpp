/*
 * Start fills the label from the device's system info; without a label it does nothing.
 */
#include "tower/core/widgets/UI_VersionText.h"

#include "platform/device/Device.h"

namespace brisora {

void UI_VersionText::Start() {
  if (platform::ui::Label* label = verText.get())
    label->set_text("Ver. " + platform::device::Device::Of(app()).systemInfo().appVersion);
}

}  // namespace brisora
