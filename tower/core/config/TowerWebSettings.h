#pragma once
// Where the tower game's web services are, per App: the IP location service, the time endpoint,
// the weather endpoint and the weather key. Read once from the environment
// (BRISORA_TOWER_LOCATION_URL, BRISORA_TOWER_TIME_URL, BRISORA_TOWER_WEATHER_URL,
// BRISORA_TOWER_WEATHER_KEY), else from <dataDir>/tower-services.json
// ({"locationUrl", "timeUrl", "weatherUrl", "weatherKey"}); an empty time address falls back to the
// backend's own time endpoint. None of these is in the code or the repository, and the key is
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

  // The current App's settings, loaded on first use.
  static TowerWebSettings& Current();
  static TowerWebSettings Load();

  // `url` with its query left out, for log lines.
  static std::string Redacted(std::string_view url);
};

}  // namespace brisora
