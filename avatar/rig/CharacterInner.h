#pragma once
// The inner top: torso and both arms, with the item's particle effect.

#include "avatar/rig/CharacterShirt.h"
#include "avatar/rig/CodyParticleLoader.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterInner : public platform::Behaviour<CharacterInner, CharacterShirt> {
 public:
  platform::Weak<CodyParticleLoader> codyParticleLoader;  // may be absent

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
