/*
 * Both accessors resolve through ServiceOf with SimDevice as second type; Instance passes the
 * current App.
 */
#include "platform/device/Device.h"

#include "platform/device/ServiceOf.h"
#include "platform/device/SimDevice.h"

namespace platform::device {

Device& Device::Instance() { return Of(App::Current()); }
Device& Device::Of(App& app) { return ServiceOf<Device, SimDevice>(app); }

}  // namespace platform::device
