#pragma once
// The red dot on the way to the mini-game list: hidden once the list's dialog has been seen.

#include "platform/core/Behaviour.h"

namespace brisora {

class MiniGameTutorialRedDot : public platform::Behaviour<MiniGameTutorialRedDot> {
 public:
  void Start() override;
};

}  // namespace brisora
