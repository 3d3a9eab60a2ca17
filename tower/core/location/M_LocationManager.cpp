/*
 * Finds the player's place and then its weather through two chained web requests. UpdateWeather
 * applies the location answer, AskWeather uses the resulting coordinates for the second request,
 * and the caller's callback runs after ApplyWeather. Answers are read member by member, so a
 * missing or wrongly typed member leaves the earlier value in place.
 */
#include "tower/core/location/M_LocationManager.h"

#include <utility>

#include "platform/data/DateTime.h"
#include "platform/data/Settings.h"
#include "tower/core/config/VarList.h"
#include "tower/core/managers/TowerWebRequest.h"

namespace brisora {

namespace {

using Json = platform::data::OrderedJson;

// Parsing runs with exceptions off, so bad text gives a discarded value. That, like an array or a
// bare number, becomes an empty object, in which later finds simply match nothing.
Json Parsed(const std::string& body) {
  Json j = Json::parse(body, nullptr, false);
  return j.is_object() ? j : Json::object();
}

// Sets `field` from a text member; a non-blank value is also stored under `key`.
void TakeText(const Json& answer, const char* member, std::string& field, const char* key) {
  auto it = answer.find(member);
  if (it == answer.end() || !it->is_string()) return;
  field = it->get<std::string>();
  // A blank text still replaces the field but not the stored copy, so StoredOr can fall back to
  // the last real value. A null key keeps the text in memory only.
  if (!key || field.find_first_not_of(" \t") == std::string::npos) return;
  auto& settings = platform::data::Settings::Instance();
  settings.SetString(key, field);
  settings.Save();
}

std::string StoredOr(const std::string& field, const char* key, const char* fallback) {
  if (field.find_first_not_of(" \t") != std::string::npos) return field;
  const auto& settings = platform::data::Settings::Instance();
  return settings.HasKey(key) ? settings.GetString(key, fallback) : fallback;
}

}  // namespace

bool M_LocationManager::RegisterInstance() {
  // An instance that fails to register sends no requests.
  if (!L_Singletone::RegisterInstance()) return false;
  if (lookUpOnStart) UpdateWeather();
  return true;
}

std::string M_LocationManager::CountryCode() const { return StoredOr(countryCode_, kCountryCodeKey, "US"); }
std::string M_LocationManager::CountryName() const { return StoredOr(countryName_, kCountryKey, "United States"); }

int M_LocationManager::Hour() const { return deviceHour ? deviceHour() : platform::data::DateTime::Now().Hour(); }

void M_LocationManager::UpdateWeather(std::function<void()> callback) {
  StartCoroutine(TowerWebRequest::Get(
      VarList::GetCountryInfoUrl(),
      [this, callback = std::move(callback)](const platform::http::Response& r) mutable {
        // This must come before AskWeather, which puts lat_ and lon_ into its address. If the
        // answer has no coordinates, the previous ones are used, 0 and 0 at first.
        ApplyLocation(Parsed(r.body));
        AskWeather(std::move(callback));
      },
      {}, {}));
}

void M_LocationManager::AskWeather(std::function<void()> callback) {
  StartCoroutine(TowerWebRequest::Get(
      VarList::GetWeatherMapUrlCityCoordinateParameter(lat_, lon_),
      [this, callback = std::move(callback)](const platform::http::Response& r) {
        ApplyWeather(Parsed(r.body));
        if (callback) callback();
      },
      {}, {}));
}

void M_LocationManager::ApplyLocation(const Json& answer) {
  TakeText(answer, "country", countryName_, kCountryKey);
  TakeText(answer, "countryCode", countryCode_, kCountryCodeKey);
  TakeText(answer, "city", cityName_, nullptr);
  if (auto it = answer.find("lat"); it != answer.end() && it->is_number()) lat_ = it->get<double>();
  if (auto it = answer.find("lon"); it != answer.end() && it->is_number()) lon_ = it->get<double>();
}

void M_LocationManager::ApplyWeather(const Json& answer) {
  auto list = answer.find("weather");
  if (list == answer.end() || !list->is_array() || list->empty()) return;
  const Json& first = list->front();
  if (!first.is_object()) return;
  TakeText(first, "description", weatherDescription_, nullptr);
  if (auto it = first.find("id"); it != first.end() && it->is_number()) weatherId_ = it->get<int>();
  // With following off, the description and id are still updated, but weatherType and skyType keep
  // whatever was set elsewhere.
  if (!isFollowLocationWeather) return;
  if (auto it = first.find("main"); it != first.end() && it->is_string())
    weatherType = SkyWeather::FromWeatherMain(it->get<std::string>());
  // The sky follows the device's hour, not the local time of the place found.
  skyType = SkyWeather::FromHour(Hour());
}

}  // namespace brisora
