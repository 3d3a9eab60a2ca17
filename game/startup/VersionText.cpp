/*
 * Writes the version once at Start, with the "v" behind it: "1.2" shows as "1.2v".
 */
#include "game/startup/VersionText.h"

#include "platform/device/Device.h"

namespace brisora {

void VersionText::Start() {
  if (platform::ui::Label* l = verText.get())
    l->set_text(platform::device::Device::Instance().systemInfo().appVersion + "v");
}

}  // namespace brisora
