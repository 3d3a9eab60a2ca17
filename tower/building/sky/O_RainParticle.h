#pragma once
// Rain from above the tower; its drops live 2 + 0.25 n seconds with n floors.

#include "tower/building/sky/FloorParticle.h"

namespace brisora {

class O_RainParticle : public platform::Behaviour<O_RainParticle, FloorParticle> {
 protected:
  float Lifetime(int floors, bool) const override { return 2 + 0.25f * floors; }
};

}  // namespace brisora
