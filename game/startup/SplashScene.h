#pragma once
// The app's first scene: waits, loads "Title" in the background with activation held, fades to
// black and lets "Title" activate once the load has reached 0.9.

#include <memory>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

namespace brisora {

class SplashScene : public platform::Behaviour<SplashScene> {
 public:
  static constexpr float kWaitSeconds = 0.8f;
  static constexpr float kFadeSeconds = 0.4f;

  platform::ui::Image* fadeImage = nullptr;  // set in the scene
  std::shared_ptr<platform::AsyncOperation> asyncOperation;

  void Awake() override;
  platform::Routine SplashRoutine();
};

}  // namespace brisora
