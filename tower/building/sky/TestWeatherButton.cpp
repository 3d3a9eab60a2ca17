/*
 * Puts the button's sky and weather into the location manager and has the controller apply them.
 */
#include "tower/building/sky/TestWeatherButton.h"

#include "tower/building/sky/S_WeatherController.h"
#include "tower/core/location/M_LocationManager.h"

namespace brisora {

void TestWeatherButton::ClickTestWeather() {
  S_WeatherController* weather = S_WeatherController::Instance();
  M_LocationManager* location = M_LocationManager::Instance();
  if (!weather || !location) return;
  // Read before the overwrite, since the controller compares against these; the new values would
  // look like no change and nothing would be applied.
  const SkyType sky = location->skyType;
  const WeatherType was = location->weatherType;
  location->isFollowLocationWeather = false;
  location->weatherType = weatherType;
  location->skyType = skyType;
  weather->UpdateMaterialColor(sky, was, S_WeatherController::kAtOnce);
}

}  // namespace brisora
