#pragma once
// Deactivates its object `disableSec` seconds after each activation.

#include "platform/core/Behaviour.h"

namespace brisora {

class DisableObject : public platform::Behaviour<DisableObject> {
 public:
  float disableSec = 0.3f;

  void Disable();
  void OnEnable() override;
};

}  // namespace brisora
