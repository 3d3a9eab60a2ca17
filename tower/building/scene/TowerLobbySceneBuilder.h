#pragma once
// Builds the tower lobby "TowerLobby": the tower's managers, the 3D view of the player's tower on
// a sky background, the touch surface, the input-state and lobby controllers, the buttons of each
// input state, the main buttons and dialogs of the tower's screens, and "leaveButton" back to the
// app's lobby. Developer builds add "btnTestFreeHeart", "btnTestFreeKey" and "btnDevStageGame".
// Panels of other folders hang under "TowerLobbyPanels" (see tower/building/README.md).

#include "app/widgets/SceneKit.h"

namespace brisora {

class TowerLobbySceneBuilder {
 public:
  static constexpr const char* kScene = "TowerLobby";
  static constexpr const char* kPanels = "TowerLobbyPanels";
  static constexpr const char* kStageScene = "StageGame";
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
