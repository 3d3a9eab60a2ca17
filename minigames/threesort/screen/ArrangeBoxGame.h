#pragma once
// The colour-sorting scene's game: it holds the rules (ThreeSortBoard), advances them in game time
// every frame once the opening has started them, plays their sounds, and takes the player's input:
// taps on the lines come in through Select, the keys Q, W and E select lines 0 to 2 and Space
// pushes a row by hand.

#include <memory>

#include "minigames/threesort/ThreeSortBoard.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"

namespace brisora {

class ArrangeBoxGame : public platform::Behaviour<ArrangeBoxGame> {
 public:
  ThreeSortBoard::Settings settings;  // scene; a seed of 0 draws one

  ThreeSortBoard& Board() { return *board_; }
  const ThreeSortBoard& Board() const { return *board_; }
  bool Started() const { return started_; }
  bool Over() const { return over_; }

  // The spawner's start: the first three rows, then the pace.
  void StartGame();
  void Select(int line);

  void Awake() override;
  void Update() override;

 private:
  std::unique_ptr<ThreeSortBoard> board_;
  bool started_ = false;
  bool over_ = false;
  platform::Subscription onSound_, onOver_;
};

}  // namespace brisora
