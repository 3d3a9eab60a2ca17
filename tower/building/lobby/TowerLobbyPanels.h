#pragma once
// The whole tower lobby "TowerLobby": the lobby scene of tower/building/scene with the panels of the
// folders above it (currency bar, main panel, edit panels, store, sky, capture, tutorial, another
// player's tower) hung under "TowerLobbyPanels".

#include "app/widgets/SceneKit.h"

namespace brisora {

class S_OtherTowerController;
class S_WeatherController;

class TowerLobbyPanels {
 public:
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
  // Another player's tower, opened from the rankings' player rows: the lobby's canvas and tower
  // hide meanwhile, and the sky of `weather` shows Day and Clear.
  static S_OtherTowerController* HangOtherTower(platform::GameObject* canvas, S_WeatherController* weather);
};

}  // namespace brisora
