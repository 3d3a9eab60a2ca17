/*
 * Maps a weather word, compared exactly and with case, and an hour to the tower's enums.
 */
#include "tower/core/location/SkyWeather.h"

namespace brisora {

WeatherType SkyWeather::FromWeatherMain(std::string_view main) {
  if (main == "Clear") return WeatherType::Clear;
  if (main == "Snow") return WeatherType::Snow;
  if (main == "Rain" || main == "Drizzle") return WeatherType::Rainy;
  if (main == "Thunderstorm") return WeatherType::Thunder;
  return WeatherType::Cloudy;
}

// Both ends of each range count: 15 is Day, 16 and 18 are Sunset, 4 and 19 are Night.
SkyType SkyWeather::FromHour(int hour) {
  if (hour >= 5 && hour <= 15) return SkyType::Day;
  if (hour >= 16 && hour <= 18) return SkyType::Sunset;
  return SkyType::Night;
}

}  // namespace brisora
