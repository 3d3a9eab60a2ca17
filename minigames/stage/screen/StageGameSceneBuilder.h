#pragma once
// Builds the stage mode's scene "StageGame": the tower's managers, the board ("cell_x_y" take the
// taps), the score and best, the stage, target and moves ("remainPopCountText"), the target gauge
// with its key, the stage balloon, the group panel, the banner, the stage alarm, the item buttons
// "itemButton0" to "itemButton3" (no refill: the board never refills) with the chosen item's
// description, the colour panel ("colorButton0" to "colorButton4"), the tutorial bubbles,
// "goLobbyButton", the fade, and the "GameResult" dialog.

#include "app/widgets/SceneKit.h"

namespace brisora {

class StageGameSceneBuilder {
 public:
  static constexpr const char* kScene = "StageGame";
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
