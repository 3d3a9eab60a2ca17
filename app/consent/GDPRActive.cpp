#include "app/consent/GDPRActive.h"

#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/device/Attribution.h"

namespace brisora {

void GDPRActive::Action(bool state) {
  platform::ads::AdMediation::Instance().SetLocationEnabled(state);
  // Sharing is limited for a player who did not agree.
  platform::device::Attribution::Instance().SetLimitDataSharing(!state);
  platform::analytics::Analytics::Instance().SetCollectionEnabled(state);
  platform::analytics::CrashReporter::Instance().SetCollectionEnabled(state);
}

}  // namespace brisora
