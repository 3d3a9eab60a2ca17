#pragma once
// Where the player is and the weather there: the IP location service gives the country, city and
// coordinates, then the weather service the weather at them (addresses and key: TowerWebSettings).
// The country is stored ("country", "countryCode") whenever an answer carries one and stands in,
// then "US" / "United States", while this run has none. A failed request ends the lookup with the
// previous values kept and the callback not run.

#include <functional>
#include <string>

#include "platform/data/Json.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/location/SkyWeather.h"

namespace brisora {

class M_LocationManager : public L_Singletone<M_LocationManager> {
 public:
  static constexpr const char* kCountryKey = "country";
  static constexpr const char* kCountryCodeKey = "countryCode";

  bool lookUpOnStart = true;
  bool isFollowLocationWeather = true;
  std::function<int()> deviceHour;  // the device's local hour; the clock when unset

  void UpdateWeather(std::function<void()> callback = {});

  std::string CountryCode() const;
  std::string CountryName() const;
  const std::string& CityName() const { return cityName_; }
  double CoordinateLat() const { return lat_; }
  double CoordinateLon() const { return lon_; }
  const std::string& WeatherDescription() const { return weatherDescription_; }
  int WeatherId() const { return weatherId_; }
  WeatherType weatherType = WeatherType::Clear;
  SkyType skyType = SkyType::Day;

  void ApplyLocation(const platform::data::OrderedJson& answer);
  void ApplyWeather(const platform::data::OrderedJson& answer);

 protected:
  bool RegisterInstance() override;

 private:
  void AskWeather(std::function<void()> callback);
  int Hour() const;

  std::string countryCode_, countryName_, cityName_, weatherDescription_;
  double lat_ = 0, lon_ = 0;
  int weatherId_ = 0;
};

}  // namespace brisora
