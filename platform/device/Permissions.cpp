#include "platform/device/Permissions.h"

#include "platform/device/ServiceOf.h"
#include "platform/device/SimPermissions.h"

namespace platform::device {

Permissions& Permissions::Instance() { return Of(App::Current()); }
Permissions& Permissions::Of(App& app) { return ServiceOf<Permissions, SimPermissions>(app); }

}  // namespace platform::device
