#pragma once
// A glow that sweeps across its object from left to right, one every triggerTermTime seconds while
// the object is active: a glow object from the pool starts at glowLeftPos and moves right at
// moveSpeed until it passes glowRightPos, then goes back to the pool. With no free glow object a
// sweep is skipped. Deactivation stops the sweeps where they are.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class UI_GlowEffect : public platform::Behaviour<UI_GlowEffect> {
 public:
  platform::Weak<platform::GameObject> glowLeftPos, glowRightPos;
  std::vector<platform::Weak<platform::GameObject>> glowTransPool;
  float triggerTermTime = 2;
  float moveSpeed = 1000;  // units a second

  void OnEnable() override { StartCoroutine(Repeat()); }

 private:
  platform::Routine Repeat();
  platform::Routine Sweep(platform::Weak<platform::GameObject> glow);
  platform::GameObject* TakeGlow() const;
};

}  // namespace brisora
