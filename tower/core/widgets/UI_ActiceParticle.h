#pragma once
// Shows its particle object when asked.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class UI_ActiceParticle : public platform::Behaviour<UI_ActiceParticle> {
 public:
  platform::Weak<platform::GameObject> particle;

  void ActiveParticle() {
    if (platform::GameObject* p = particle.get()) p->SetActive(true);
  }
};

}  // namespace brisora
