/*
 * Asks the shared device object on each call and caches nothing.
 */
#include "app/base/DeviceLanguage.h"

#include "platform/device/Device.h"

namespace brisora {

int DeviceLanguage::Number() { return platform::device::Device::Instance().language(); }

}  // namespace brisora
