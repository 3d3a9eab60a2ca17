#pragma once
// A tester's control: forces its weather and sky. The location manager stops following the
// weather service, takes the button's values, and once a weather answer comes they are applied at
// once as a change against the weather and sky shown before.

#include "platform/core/Behaviour.h"
#include "tower/core/location/SkyWeather.h"

namespace brisora {

class TestWeatherButton : public platform::Behaviour<TestWeatherButton> {
 public:
  WeatherType weatherType = WeatherType::Clear;
  SkyType skyType = SkyType::Day;

  void ClickTestWeather();
};

}  // namespace brisora
