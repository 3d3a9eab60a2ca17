#pragma once
// Sets the target frame rate to 60 when created.

#include "platform/core/Behaviour.h"

namespace brisora {

class FrameRateSetter : public platform::Behaviour<FrameRateSetter> {
 public:
  static constexpr int kTargetFrameRate = 60;
  void Awake() override;
};

}  // namespace brisora
