#include "platform/ads/AdMediation.h"

#include "platform/ads/SimAdMediation.h"
#include "platform/device/ServiceOf.h"

namespace platform::ads {

AdMediation& AdMediation::Instance() { return Of(App::Current()); }
AdMediation& AdMediation::Of(App& app) { return device::ServiceOf<AdMediation, SimAdMediation>(app); }

}  // namespace platform::ads
