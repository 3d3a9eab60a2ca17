#pragma once
// The tower's time of day and weather, and how the weather service's words and the device's hour
// map onto them.

#include <string_view>

namespace brisora {

enum class SkyType { Day = 0, Sunset = 1, Night = 2 };
enum class WeatherType { Clear = 0, Cloudy = 1, Rainy = 2, Thunder = 3, Snow = 4 };

struct SkyWeather {
  // "Clear", "Snow", "Rain"/"Drizzle", "Thunderstorm"; any other report is Cloudy.
  static WeatherType FromWeatherMain(std::string_view main);
  // 5..15 Day, 16..18 Sunset, else Night.
  static SkyType FromHour(int hour);
};

}  // namespace brisora
