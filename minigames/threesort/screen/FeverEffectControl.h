#pragma once
// The fever look: the background shows while hammer time runs.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class ArrangeBoxGame;

class FeverEffectControl : public platform::Behaviour<FeverEffectControl> {
 public:
  platform::Weak<ArrangeBoxGame> arrangeBoxGame;        // scene
  platform::Weak<platform::GameObject> feverBackground;  // scene

  bool IsFever() const { return isFever_; }
  void OnFever();
  void OffFever();

  void Start() override;

 private:
  bool isFever_ = false;
  platform::Subscription onStart_, onEnd_;
};

}  // namespace brisora
