#pragma once
// Stars: after the other per-frame updates, when it follows a target, the stars' height is the
// target's world height plus `adjustPosY` (x and z kept). ControlActiveEmission as for rain.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene3d/Node3D.h"
#include "tower/building/scene/TowerLobby.h"

namespace brisora {

class O_StarsParticle : public platform::Behaviour<O_StarsParticle> {
 public:
  platform::Weak<platform::render::ParticleSystem> mainParticle;
  platform::Weak<TowerLobby> lobby;                            // whose tower camera shows the stars
  const platform::scene3d::Node3D* followPosYTarget = nullptr;  // owned by `lobby`; followed while it lives
  float adjustPosY = 0;
  platform::Vector3 position{};

  void LateUpdate() override;
  void ControlActiveEmission(bool isActive);
  bool isEmitting() const;
};

}  // namespace brisora
