#include "platform/device/ShareSheet.h"

#include "platform/device/ServiceOf.h"
#include "platform/device/SimShareSheet.h"

namespace platform::device {

ShareSheet& ShareSheet::Instance() { return Of(App::Current()); }
ShareSheet& ShareSheet::Of(App& app) { return ServiceOf<ShareSheet, SimShareSheet>(app); }

}  // namespace platform::device
