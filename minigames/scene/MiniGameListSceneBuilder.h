#pragma once
// Builds the "MiniGameList" scene as it stands until the list of mini-games comes: a plain background and the scene's
// title "SceneName" below the banner. The composition root adds the scene mover to the canvas it
// returns.

#include "app/widgets/SceneKit.h"

namespace brisora {

class MiniGameListSceneBuilder {
 public:
  // Returns the canvas "MiniGameListCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
