#include "platform/analytics/Analytics.h"

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/device/ServiceOf.h"

namespace platform::analytics {

Analytics& Analytics::Instance() { return Of(App::Current()); }
Analytics& Analytics::Of(App& app) { return device::ServiceOf<Analytics, AnalyticsRecorder>(app); }

}  // namespace platform::analytics
