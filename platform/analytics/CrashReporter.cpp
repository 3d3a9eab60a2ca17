/*
 * Finds an App's crash reporter through ServiceOf with CrashRecorder as the concrete type;
 * Instance does so for the current App.
 */
#include "platform/analytics/CrashReporter.h"

#include "platform/analytics/CrashRecorder.h"
#include "platform/device/ServiceOf.h"

namespace platform::analytics {

CrashReporter& CrashReporter::Instance() { return Of(App::Current()); }
CrashReporter& CrashReporter::Of(App& app) { return device::ServiceOf<CrashReporter, CrashRecorder>(app); }

}  // namespace platform::analytics
