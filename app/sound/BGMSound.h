#pragma once
// A wrapped player for music: playing it again while it plays does not restart it.

#include "app/sound/Sound.h"

namespace brisora {

class BGMSound : public platform::Behaviour<BGMSound, Sound> {
 public:
  void InitSound() override;
  void PlaySound() override;
};

}  // namespace brisora
