/*
 * Places the star particles for the lobby's tower camera each frame, first taking their height
 * from a followed node if there is one.
 */
#include "tower/building/sky/O_StarsParticle.h"

#include "tower/building/sky/ParticlePlacement.h"

namespace brisora {

void O_StarsParticle::LateUpdate() {
  TowerLobby* l = lobby.get();
  // The lobby owns the target, so the raw pointer is used only while the weak reference shows the
  // lobby alive.
  if (l && followPosYTarget) position.y = followPosYTarget->WorldPosition().y + adjustPosY;
  platform::render::ParticleSystem* p = mainParticle.get();
  if (p && l) ParticlePlacement::Place(*p, position, l->towerCamera().camera());
}

void O_StarsParticle::ControlActiveEmission(bool isActive) {
  platform::render::ParticleSystem* p = mainParticle.get();
  if (!p) return;
  p->emission().enabled = isActive;
  if (isActive) p->Play(false);
}

bool O_StarsParticle::isEmitting() const {
  platform::render::ParticleSystem* p = mainParticle.get();
  return p && p->emission().enabled && p->isEmitting();
}

}  // namespace brisora
