#pragma once
// A marker that stays only when the colour-sort game's tickets are full as it starts.

#include "platform/core/Behaviour.h"

namespace brisora {

class MiniLeftRedDot : public platform::Behaviour<MiniLeftRedDot> {
 public:
  void Start() override;
};

}  // namespace brisora
