#pragma once
// The box of grid cells a placed furniture item occupies.

#include "platform/core/Math.h"

namespace brisora {

struct GridCollider {
  platform::Vector3 minPos;
  platform::Vector3 maxPos;
  bool isGround = false;
};

}  // namespace brisora
