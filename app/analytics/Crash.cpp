/*
 * Both handlers crash through the reporter that belongs to this component's own app.
 * CrashOnAndroid logs first because ForceCrash ends the app.
 */
#include "app/analytics/Crash.h"

#ifdef BRISORA_DEVELOPER

#include "platform/analytics/CrashReporter.h"
#include "platform/core/Log.h"

namespace brisora {

void Crash::OnClicked() { platform::analytics::CrashReporter::Of(app()).ForceCrash(); }

void Crash::CrashOnAndroid() {
  platform::Log::Error("This is a test crash, ignore.");
  platform::analytics::CrashReporter::Of(app()).ForceCrash();
}

}  // namespace brisora

#endif
