#pragma once
// The sky's and the rooms' colours for each time of day and weather, read from resources
// "Tower/TowerWeather": {"Day"|"Sunset"|"Night": {"sky": [entry...], "room": [entry...]}}, colours as
// [r, g, b, a] floats. Within a time of day the last entry of a weather wins. A pair without an
// entry is reported once (logged) and answers a plain default, so every lookup has a colour set.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "tower/core/location/SkyWeather.h"

namespace brisora {

struct WeatherSkyBoxColor {
  WeatherType weatherType = WeatherType::Clear;
  platform::Color color1{0.62f, 0.80f, 0.95f, 1};
  platform::Color color2{0.90f, 0.95f, 1.00f, 1};
  std::string weatherIcon;  // sprite name
  platform::Color iconColor = platform::Color::White();  // the icon's look without its sprite
};

struct WeatherRoomMaterialColor {
  WeatherType weatherType = WeatherType::Clear;
  platform::Color frontColor1 = platform::Color::White();
  platform::Color leftColor1 = platform::Color::White();
  platform::Color topColor1 = platform::Color::White();
  platform::Color shadowColor{0.15f, 0.12f, 0.25f, 0.28f};
};

class WeatherColorTable {
 public:
  static constexpr const char* kResource = "Tower/TowerWeather";
  static constexpr int kSkies = 3, kWeathers = 5;

  // From the resource; false when it is missing or malformed (the defaults stay).
  bool Load();
  bool Parse(std::string_view text);

  const WeatherSkyBoxColor& GetSkyBoxColor(SkyType sky, WeatherType weather) const;
  const WeatherRoomMaterialColor& GetRoomMaterialColor(SkyType sky, WeatherType weather) const;
  int missing() const { return missing_; }  // pairs without an entry after the last parse

 private:
  struct Cell {
    WeatherSkyBoxColor sky;
    WeatherRoomMaterialColor room;
    bool hasSky = false, hasRoom = false;
  };
  static int Index(SkyType sky, WeatherType weather) {
    return static_cast<int>(sky) * kWeathers + static_cast<int>(weather);
  }

  std::array<Cell, kSkies * kWeathers> cells_{};
  int missing_ = kSkies * kWeathers * 2;
};

}  // namespace brisora
