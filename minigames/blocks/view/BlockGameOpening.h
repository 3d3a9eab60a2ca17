#pragma once
// A block game scene's opening, in game time: its pieces start collapsed (grown from nothing or
// slid in from off their marks), then each track of steps plays, all at once; when the first track
// is over the cover that keeps taps off the board goes and the opening is done.

#include <vector>

#include "minigames/blocks/view/RevealSequence.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class BlockGameOpening : public platform::Behaviour<BlockGameOpening> {
 public:
  float firstWait = 0.2f;                              // scene: before the tracks start
  std::vector<RevealSequence> tracks;                  // scene
  platform::Weak<platform::GameObject> notTouchCover;  // scene: shown at first, may be none

  bool Done() const { return done_; }

  void Start() override;

 private:
  platform::Routine Run(size_t track);

  bool done_ = false;
};

}  // namespace brisora
