#pragma once
// Builds the "Studio" scene as it stands until the photo studio comes: a plain background and the scene's
// title "SceneName" below the banner. The composition root adds the scene mover to the canvas it
// returns.

#include "app/widgets/SceneKit.h"

namespace brisora {

class StudioSceneBuilder {
 public:
  // Returns the canvas "StudioCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
