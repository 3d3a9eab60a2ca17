#pragma once
// Where the tower game's web services and pages are, per App: the IP location service, the time
// endpoint, the weather endpoint and the weather key, and the six store, social and privacy pages.
// Read once from <dataDir>/tower-services.json ({"locationUrl", "timeUrl", "weatherUrl",
// "weatherKey", "rateLinkAOS", "rateLinkIOS", "facebookLink", "youtubeLink", "instagramLink",
// "privacyPolicyLink"}), each overridden by the environment (BRISORA_TOWER_LOCATION_URL,
// BRISORA_TOWER_TIME_URL, BRISORA_TOWER_WEATHER_URL, BRISORA_TOWER_WEATHER_KEY,
// BRISORA_TOWER_RATE_LINK, BRISORA_TOWER_RATE_LINK_IOS, BRISORA_TOWER_FACEBOOK_LINK,
// BRISORA_TOWER_YOUTUBE_LINK, BRISORA_TOWER_INSTAGRAM_LINK, BRISORA_TOWER_PRIVACY_LINK); an empty
// time address falls back to the backend's own time endpoint. None of these is in the code or the repository, and the key is
// never written to a log: an address that carries it is described by Redacted().

#include <string>
#include <string_view>

#include "platform/core/ServiceRegistry.h"

namespace brisora {

class TowerWebSettings : public platform::Service {
 public:
  std::string locationUrl;
  std::string timeUrl;
  std::string weatherUrl;
  std::string weatherKey;
  std::string rateLinkAOS, rateLinkIOS, facebookLink, youtubeLink, instagramLink, privacyPolicyLink;

  // The current App's settings, loaded on first use.
  static TowerWebSettings& Current();
  static TowerWebSettings Load();

  // `url` with its query left out, for log lines.
  static std::string Redacted(std::string_view url);
};

}  // namespace brisora
