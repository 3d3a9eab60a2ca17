#pragma once
// Builds the "Shop" scene as it stands until the shop screen comes: a plain background, the
// scene's title "SceneName" below the banner and the way back to the lobby, "leaveButton",
// which leaves through `moveScene`.

#include "app/widgets/SceneKit.h"

namespace brisora {

class ShopSceneBuilder {
 public:
  // Returns the canvas "ShopCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
