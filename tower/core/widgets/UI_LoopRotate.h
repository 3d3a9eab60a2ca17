#pragma once
// Turns its object about z while active: rotateAmount degrees a second, clockwise when positive.

#include "platform/core/Behaviour.h"

namespace brisora {

class UI_LoopRotate : public platform::Behaviour<UI_LoopRotate> {
 public:
  float rotateAmount = 10;

  void Update() override;
};

}  // namespace brisora
