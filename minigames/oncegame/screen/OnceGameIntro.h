#pragma once
// The block game's opening, in game time: the fade lifts in 0.5 s while the score headers and the
// way-out buttons grow in one after another (0.4 s each, out-back), and only then, 0.85 s after the
// start, does the cover that keeps taps off the board go.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class OnceGameIntro : public platform::Behaviour<OnceGameIntro> {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kGrowSeconds = 0.4f;
  // The wait after each element starts to grow; the first waits 0.2 s before it.
  static constexpr float kFirstWait = 0.2f;
  static constexpr float kWaits[] = {0.1f, 0.05f, 0.1f, 0.2f, 0.2f};

  platform::Weak<platform::ui::Image> fadeImage;               // scene: opaque at first
  std::vector<platform::Weak<platform::GameObject>> elements;  // scene: at scale 0 at first, in order
  platform::Weak<platform::GameObject> notTouchCover;          // scene: shown at first

  bool Done() const { return done_; }

  void Start() override;

 private:
  platform::Routine Intro();
  platform::Routine Fade();

  bool done_ = false;
};

}  // namespace brisora
