#pragma once
// The moving pattern behind the customised avatar.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CustomBackground : public platform::Behaviour<CustomBackground> {
 public:
  static constexpr float kDistance = 5;
  static constexpr float kSeconds = 30;
  platform::Weak<platform::GameObject> repeatObject;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brisora
