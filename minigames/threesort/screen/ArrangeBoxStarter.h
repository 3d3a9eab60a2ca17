#pragma once
// The opening of a colour-sorting game, in game time: the board panel grows in, then the score,
// the fever gauge and the power-ups; the count-down plays; then the cover lifts and the rows start.
// While the scene lives no automatic advertisement interrupts the game.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class ArrangeBoxGame;

class ArrangeBoxStarter : public platform::Behaviour<ArrangeBoxStarter> {
 public:
  platform::Weak<platform::GameObject> scoreImage, gameBoardImage, feverGageImage, bombImage, puaseImage;  // scene
  platform::Weak<platform::GameObject> fadeImage;    // scene: covers the screen until the start
  platform::Weak<platform::GameObject> readyObject;  // scene: the count-down
  platform::Weak<ArrangeBoxGame> arrangeBoxSpawnRoutine;  // scene
  float animationLengh = 1.5f;                       // scene

  void StartGame();

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine StartRoutine();
};

}  // namespace brisora
