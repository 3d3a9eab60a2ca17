#pragma once
// Builds the "MiniGameList" scene as it stands until the list of mini-games comes: a plain
// background, the scene's title "SceneName" below the banner and the way back to the lobby,
// "leaveButton", which leaves through `moveScene`.

#include "app/widgets/SceneKit.h"

namespace brisora {

class MiniGameListSceneBuilder {
 public:
  // Returns the canvas "MiniGameListCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
