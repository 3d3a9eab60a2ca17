#pragma once
// The game's music: the in-game music when the scene starts.

#include "platform/core/Behaviour.h"

namespace brisora {

class ArrangeBoxSoundControl : public platform::Behaviour<ArrangeBoxSoundControl> {
 public:
  void Start() override;
};

}  // namespace brisora
