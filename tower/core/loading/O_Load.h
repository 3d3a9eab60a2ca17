#pragma once
// The start scene's loader: loads the next scene when its scene starts (goOnStart), at once, or
// (isAsync) in the background with the switch held until the load reached 0.9 and loadSec more
// seconds have passed.

#include <memory>
#include <string>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class O_Load : public platform::Behaviour<O_Load> {
 public:
  std::string nextScene;  // the scene after the start scene
  bool goOnStart = true;
  bool isAsync = false;
  float loadSec = 0;
  std::shared_ptr<platform::AsyncOperation> async;

  void Start() override;

 private:
  platform::Routine LoadAsync();
};

}  // namespace brisora
