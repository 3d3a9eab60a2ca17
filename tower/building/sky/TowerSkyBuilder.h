#pragma once
// Builds the tower lobby's sky: the weather controller with its two materials and colour table,
// the sky gradient behind the tower ("SkyBox"), the stars behind it, rain and snow in front of it,
// the thunder's cover and bolts, and the weather icon "weatherIcon" under the lobby's panels. The
// rooms of `lobby` take their face colours from the room material. Developer builds add
// "btnTestWeather" (shown with the tower), which forces the next weather and sky of a cycle.

#include "platform/core/GameObject.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/sky/S_WeatherController.h"

namespace brisora {

class TowerSkyBuilder {
 public:
  static constexpr int kSkyOrder = -1000, kStarsOrder = -500, kFallOrder = 100, kThunderOrder = 200;
  static constexpr float kStarsBelowCamera = -55;  // the stars' height under the tower camera's

  static S_WeatherController* Build(platform::GameObject* panels, TowerLobby* lobby);
};

}  // namespace brisora
