#pragma once
// Snow from above the tower; its flakes live n + 18 seconds with n floors at start, n + 10 after a
// new floor.

#include "tower/building/sky/FloorParticle.h"

namespace brisora {

class O_SnowParticle : public platform::Behaviour<O_SnowParticle, FloorParticle> {
 protected:
  float Lifetime(int floors, bool onNewFloor) const override {
    return static_cast<float>(floors) + (onNewFloor ? 10.0f : 18.0f);
  }
};

}  // namespace brisora
