#pragma once
// Shows the particle effect of a worn item beside a part: one effect at a time, made from the
// template "Particle/<particleName>" under the loader's parent node.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class CodyParticleLoader : public platform::Behaviour<CodyParticleLoader> {
 public:
  platform::Weak<platform::GameObject> particle;
  std::string nowParticleName;

  void SetParticle(int itemCode);
  // The item's catalogue particle name; empty when the item has none or no row.
  static std::string GetNameToItem(int itemCode);
  void DestroyParticle();

  // A loader on a new object named `name` under `parent`.
  static CodyParticleLoader* Create(std::string name, platform::GameObject* parent);
};

}  // namespace brisora
