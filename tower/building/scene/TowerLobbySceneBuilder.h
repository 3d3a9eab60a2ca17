#pragma once
// Builds the tower lobby: the 3D view of the tower on a sky background, the touch surface, the
// turn arrows, and the edit-room buttons (turn, remove, clear, done), and "leaveButton" back.

#include "app/widgets/SceneKit.h"

namespace brisora {

class TowerLobby;

class TowerLobbySceneBuilder {
 public:
  static constexpr const char* kScene = "TowerBuilding";
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
