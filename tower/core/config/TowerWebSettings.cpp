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

void TakeEnv(std::string& field, const char* name) {
  if (const char* v = std::getenv(name); v && *v) field = v;
}

void TakeMember(std::string& field, const platform::data::OrderedJson& doc, const char* name) {
  auto it = doc.find(name);
  if (it != doc.end() && it->is_string()) field = it->get<std::string>();
}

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
    auto doc = platform::data::OrderedJson::parse(text.str(), nullptr, false);
    if (doc.is_object()) {
      TakeMember(s.locationUrl, doc, "locationUrl");
      TakeMember(s.timeUrl, doc, "timeUrl");
      TakeMember(s.weatherUrl, doc, "weatherUrl");
      TakeMember(s.weatherKey, doc, "weatherKey");
    } else {
      platform::Log::Warning(std::string("tower services: ") + kFileName + " is not a JSON object; ignored");
    }
  }
  TakeEnv(s.locationUrl, "BRISORA_TOWER_LOCATION_URL");
  TakeEnv(s.timeUrl, "BRISORA_TOWER_TIME_URL");
  TakeEnv(s.weatherUrl, "BRISORA_TOWER_WEATHER_URL");
  TakeEnv(s.weatherKey, "BRISORA_TOWER_WEATHER_KEY");
  if (s.timeUrl.empty())
    if (platform::cloud::Cloud* cloud = platform::cloud::Cloud::Current()) s.timeUrl = cloud->timeUrl();
  return s;
}

std::string TowerWebSettings::Redacted(std::string_view url) {
  const size_t q = url.find('?');
  return std::string(url.substr(0, q)) + (q == std::string_view::npos ? "" : "?…");
}

}  // namespace brisora
