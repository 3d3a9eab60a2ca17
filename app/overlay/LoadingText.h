#pragma once
// The label of the scene-switch loading screen: "Loading", "Loading.", "Loading.." and
// "Loading...", 0.3 s each, without end, from the moment the component is made.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora::SwitchScene {

class LoadingText : public platform::Behaviour<LoadingText> {
 public:
  static constexpr float kStepSeconds = 0.3f;

  platform::Weak<platform::ui::Label> txtLoading;  // found among the child objects

  void Awake() override;

 private:
  platform::Routine Dots();
};

}  // namespace brisora::SwitchScene
