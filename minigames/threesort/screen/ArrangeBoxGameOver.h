#pragma once
// The end of a colour-sorting game: when a row arrives while a line is full, the result screen
// shows with the score.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class ArrangeBoxGame;
class MiniGameClearUI;

class ArrangeBoxGameOver : public platform::Behaviour<ArrangeBoxGameOver> {
 public:
  platform::Weak<ArrangeBoxGame> arrangeBoxContainer;  // scene
  platform::Weak<MiniGameClearUI> gameOverPopup;       // scene, hidden until the end

  void OverContainer();
  void Start() override;

 private:
  platform::Subscription onOver_;
};

}  // namespace brisora
