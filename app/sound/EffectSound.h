#pragma once
// A wrapped player for an effect.

#include "app/sound/Sound.h"

namespace brisora {

class EffectSound : public platform::Behaviour<EffectSound, Sound> {
 public:
  void InitSound() override;
};

}  // namespace brisora
