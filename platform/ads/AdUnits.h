#pragma once
// The mediation account's ad-unit ids, one list per format, read from the resource "Ads/AdUnits"
// ({"rewarded": [...], "interstitial": [...], "banner": [...]}) so that no id is built into code.

#include <string>
#include <vector>

#include "platform/core/App.h"

namespace platform::ads {

struct AdUnits {
  std::vector<std::string> rewarded;
  std::vector<std::string> interstitial;
  std::vector<std::string> banner;

  static constexpr const char* kResource = "Ads/AdUnits";
  // Empty lists (and a warning) when the resource is missing or unreadable.
  static AdUnits Load(App& app);
};

}  // namespace platform::ads
