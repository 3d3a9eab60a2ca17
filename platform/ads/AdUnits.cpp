#include "platform/ads/AdUnits.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace platform::ads {

BRISORA_RECORD(AdUnits, rewarded, interstitial, banner)

AdUnits AdUnits::Load(App& app) {
  App::Scope scope(app);
  const std::optional<std::string> text = data::Resources::Instance().LoadText(kResource);
  if (!text) {
    Log::Warning(std::string("no ad units: resource ") + kResource + " is missing");
    return {};
  }
  data::Result<AdUnits> units = data::JsonRead<AdUnits>(*text);
  if (!units.ok()) {
    Log::Warning(std::string("no ad units: ") + kResource + ": " + units.error());
    return {};
  }
  return std::move(units).value();
}

}  // namespace platform::ads
