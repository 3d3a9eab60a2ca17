#pragma once
// A button that opens the consent dialog again; shown only inside the region.

#include <functional>

#include "platform/core/Behaviour.h"

namespace brisora {

class GDPRButton : public platform::Behaviour<GDPRButton> {
 public:
  // Raised when the dialog opened by this button ends (set on the scene object).
  std::function<void()> forceEvent;

  void Awake() override;
  void OnForceGDPR();
};

}  // namespace brisora
