#pragma once
// The marker drawn on the ground where the own avatar walks to; its object is shown and hidden by
// the DestinationPointerManager.

#include "platform/core/Behaviour.h"

namespace brisora {

class DestinationPointer : public platform::Behaviour<DestinationPointer> {
 public:
  platform::Transform* tr = nullptr;

  void Awake() override { tr = &transform(); }
};

}  // namespace brisora
