#pragma once
// Builds the tower lobby "TowerLobby": the tower's managers, the 3D view of the player's tower on
// a sky background, the touch surface, the input-state and lobby controllers, the buttons of each
// input state, the main buttons and dialogs of the tower's screens, and "leaveButton" back to the
// app's lobby. Developer builds add "btnTestFreeHeart", "btnTestFreeKey" and "btnDevStageGame".
// Panels of other folders hang under "TowerLobbyPanels" (see tower/building/README.md). The
// whole lobby builds without the stand-in buttons (`standInButtons` false): its panels give them.

#include "app/widgets/SceneKit.h"

namespace brisora {

class TowerLobbySceneBuilder {
 public:
  static constexpr const char* kScene = "TowerLobby";
  static constexpr const char* kPanels = "TowerLobbyPanels";
  static constexpr const char* kStageScene = "StageGame";
  static constexpr const char* kPopUps = "TowerPopUps";
  struct Options {
    // the main buttons and the SHOW_TOWER / EDIT_TOWER edit buttons of the bare scene
    bool standInButtons = true;
  };
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene) { return Build(moveScene, Options{}); }
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene, const Options& options);
};

}  // namespace brisora
