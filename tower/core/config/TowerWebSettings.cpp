/*
 * Fills one settings object from three layers, each later one winning: the JSON file, then the
 * environment, then the cloud's own address for a time endpoint still empty. Current() loads it
 * once and keeps it in the App's service registry, so later changes to the file or environment are
 * not seen there. Load() reads everything afresh and registers nothing.
 */
#include "tower/core/config/TowerWebSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cloud/Cloud.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace brisora {

namespace {

constexpr const char* kFileName = "tower-services.json";

struct Source {
  std::string TowerWebSettings::*field;
  const char* member;  // in the settings file
  const char* env;     // overrides the file
};

// Load() walks this table twice, once for the file and once for the environment, so a new setting
// needs a field and one row here.
constexpr Source kSources[] = {
    {&TowerWebSettings::locationUrl, "locationUrl", "BRISORA_TOWER_LOCATION_URL"},
    {&TowerWebSettings::timeUrl, "timeUrl", "BRISORA_TOWER_TIME_URL"},
    {&TowerWebSettings::weatherUrl, "weatherUrl", "BRISORA_TOWER_WEATHER_URL"},
    {&TowerWebSettings::weatherKey, "weatherKey", "BRISORA_TOWER_WEATHER_KEY"},
    {&TowerWebSettings::rateLinkAOS, "rateLinkAOS", "BRISORA_TOWER_RATE_LINK"},
    {&TowerWebSettings::rateLinkIOS, "rateLinkIOS", "BRISORA_TOWER_RATE_LINK_IOS"},
    {&TowerWebSettings::facebookLink, "facebookLink", "BRISORA_TOWER_FACEBOOK_LINK"},
    {&TowerWebSettings::youtubeLink, "youtubeLink", "BRISORA_TOWER_YOUTUBE_LINK"},
    {&TowerWebSettings::instagramLink, "instagramLink", "BRISORA_TOWER_INSTAGRAM_LINK"},
    {&TowerWebSettings::privacyPolicyLink, "privacyPolicyLink", "BRISORA_TOWER_PRIVACY_LINK"},
};

}  // namespace

TowerWebSettings& TowerWebSettings::Current() {
  platform::App& app = platform::App::Current();
  if (TowerWebSettings* s = app.services().Get<TowerWebSettings>()) return *s;
  return app.services().Set<TowerWebSettings>(std::make_unique<TowerWebSettings>(Load()));
}

TowerWebSettings TowerWebSettings::Load() {
  TowerWebSettings s;
  std::ifstream file(platform::App::Current().config().dataDir / kFileName);
  if (file) {
    std::stringstream text;
    text << file.rdbuf();
    // Parsing without exceptions yields a non-object for malformed text, which ends in the warning
    // below.
    auto doc = platform::data::OrderedJson::parse(text.str(), nullptr, false);
    if (doc.is_object()) {
      for (const Source& src : kSources)
        if (auto it = doc.find(src.member); it != doc.end() && it->is_string()) s.*src.field = it->get<std::string>();
    } else {
      platform::Log::Warning(std::string("tower services: ") + kFileName + " is not a JSON object; ignored");
    }
  }
  // A variable that is set but empty does not override, so it cannot blank a value from the file.
  for (const Source& src : kSources)
    if (const char* v = std::getenv(src.env); v && *v) s.*src.field = v;
  if (s.timeUrl.empty())
    if (platform::cloud::Cloud* cloud = platform::cloud::Cloud::Current()) s.timeUrl = cloud->timeUrl();
  return s;
}

std::string TowerWebSettings::Redacted(std::string_view url) {
  // Without a '?' the whole text is kept; "host/path?appid=k" becomes "host/path?…".
  const size_t q = url.find('?');
  return std::string(url.substr(0, q)) + (q == std::string_view::npos ? "" : "?…");
}

}  // namespace brisora
