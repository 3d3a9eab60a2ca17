#pragma once
// Keeps its object across scene loads (no check for copies).

#include "platform/core/Behaviour.h"

namespace brisora {

class DontDestroyObject : public platform::Behaviour<DontDestroyObject> {
 public:
  void Awake() override;
};

}  // namespace brisora
