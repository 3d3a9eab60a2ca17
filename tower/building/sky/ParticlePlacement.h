#pragma once
// Hangs a 2D particle emitter where a point of the tower's 3D world shows: its object goes to the
// point's place under the 2D main camera, scaled so that one local unit is one 3D unit of height
// on screen, and the emitter's box is as wide as the screen. The particles then live in the tower's
// world: they move with it when the tower camera moves.

#include "platform/core/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene3d/OrthoCamera3D.h"

namespace brisora {

class ParticlePlacement {
 public:
  // `widthShare`: the emitter's box width over the screen's width (0: the box is left alone).
  static void Place(platform::render::ParticleSystem& particles, platform::Vector3 world,
                    const platform::scene3d::OrthoCamera3D& camera, float widthShare = 1.2f);
};

}  // namespace brisora
