/*
 * Passes the id straight to the shared crash reporter and keeps no copy.
 */
#include "app/analytics/CrashReportManager.h"

#include "platform/analytics/CrashReporter.h"

namespace brisora {

void CrashReportManager::Init(std::string_view signedInUserId) {
  platform::analytics::CrashReporter::Instance().SetUserId(signedInUserId);
}

}  // namespace brisora
