#pragma once
// Base of the world's ambient movers: keeps its own transform from its creation step, which
// derived kinds extend (FloatingAI drifts, BalloonAI sways).

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Weak.h"

namespace brisora {

class WorldAI : public platform::Component {
 public:
  platform::Weak<platform::GameObject> tr;

  virtual void Awake() override { tr = gameObject(); }
};

}  // namespace brisora
