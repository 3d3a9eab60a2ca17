/*
 * Subtracts a time-scaled angle from z every frame.
 */
#include "tower/core/widgets/UI_LoopRotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace brisora {

void UI_LoopRotate::Update() {
  platform::Vector3 euler = transform().localEulerAngles();
  // With rotateAmount 10, a 0.1 s frame turns it by 1 degree.
  euler.z -= platform::Time::deltaTime() * rotateAmount;
  transform().set_localEulerAngles(euler);
}

}  // namespace brisora
