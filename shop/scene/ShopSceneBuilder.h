#pragma once
// Builds the "Shop" scene as it stands until the shop screen comes: a plain background and the scene's
// title "SceneName" below the banner. The composition root adds the scene mover to the canvas it
// returns.

#include "app/widgets/SceneKit.h"

namespace brisora {

class ShopSceneBuilder {
 public:
  // Returns the canvas "ShopCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
