#pragma once
// Builds the "Studio" scene as it stands until the photo studio comes: a plain background, the
// scene's title "SceneName" below the banner and the way back to the lobby, "leaveButton",
// which leaves through `moveScene`.

#include "app/widgets/SceneKit.h"

namespace brisora {

class StudioSceneBuilder {
 public:
  // Returns the canvas "StudioCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
