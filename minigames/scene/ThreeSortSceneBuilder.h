#pragma once
// Builds the "ThreeSort" scene: the colour-sorting board of three lines ("lineButton0" to
// "lineButton2" take the taps), the score, the fever gauge, the power-ups "bombItemButton" and
// "hammerItemButton", the danger warning, the combo text, the mascot and the player's avatar beside
// the board, the opening cover and count-down, the first-time help popup ("helpCloseButton"), and
// the shared result screen, which leads on through `moveScene`.

#include "app/widgets/SceneKit.h"

namespace brisora {

class ThreeSortSceneBuilder {
 public:
  static constexpr const char* kScene = "ThreeSort";
  // Returns the canvas "ThreeSortCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
