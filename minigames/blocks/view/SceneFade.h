#pragma once
// A block game scene's full-screen fade: it lifts from opaque in 0.5 s when the scene starts and is
// then hidden; leaving shows it again and darkens it to opaque in 0.5 s of game time before the
// given step runs (once: a second leave while darkening does nothing).

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class SceneFade : public platform::Behaviour<SceneFade> {
 public:
  static constexpr float kSeconds = 0.5f;

  platform::Weak<platform::ui::Image> fadeImage;  // scene: opaque at first

  // Darkens the screen, then runs `then`; false when already leaving.
  bool FadeOut(std::function<void()> then);
  bool Leaving() const { return leaving_; }

  void Start() override;

 private:
  platform::Routine Fade(float from, float to);

  std::function<void()> then_;
  bool leaving_ = false;
};

}  // namespace brisora
