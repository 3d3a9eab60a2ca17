#pragma once
// Builds the "OnceGame" scene: the block board ("cell_x_y" take the taps on its cells, an empty
// cell being the board's background), the score and the best score, the group panel, the banner,
// the five item buttons "itemButton0" to "itemButton4", the colour panel ("colorButton0" to
// "colorButton4"), the shuffle offer seen after an advertisement ("videoShuffleButton"), the way
// back to the lobby ("goLobbyButton"), a retry that spends a ticket ("retryButton"), in developer
// builds the item setting panel, and the shared result screen, which leads on through `moveScene`.

#include "app/widgets/SceneKit.h"

namespace brisora {

class OnceGameSceneBuilder {
 public:
  static constexpr const char* kScene = "OnceGame";
  // Returns the canvas "OnceGameCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
