#pragma once
// The whole tower lobby "TowerLobby": the lobby scene of tower/building/scene with the panels of the
// folders above it (currency bar, main panel, edit panels, store, sky, capture, tutorial, another
// player's tower) hung under "TowerLobbyPanels".

#include "app/widgets/SceneKit.h"

namespace brisora {

class TowerLobbyPanels {
 public:
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
