/*
 * Swaps the particle object that goes with an item code. The code is turned into a catalogue name,
 * and a name other than the one held removes the old object before a new one is made.
 */
#include "avatar/rig/CodyParticleLoader.h"

#include "avatar/rig/CharacterItemParticle.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "platform/core/App.h"

namespace brisora {

std::string CodyParticleLoader::GetNameToItem(int itemCode) {
  const ItemData* row = ItemDataContainer::GetItemData(itemCode);
  return row ? row->particleName : std::string();
}

void CodyParticleLoader::SetParticle(int itemCode) {
  std::string name = GetNameToItem(itemCode);
  // Both names are empty when nothing is shown and the item has no effect, so that case also ends
  // here.
  if (name == nowParticleName) return;
  DestroyParticle();
  const std::optional<CharacterItemParticle> effect = CharacterItemParticle::Load(name);
  if (!effect) return;
  platform::GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
  particle = effect->Create(name, parent);
  // Recorded only after a successful load, so a failed one leaves the name empty and the next call
  // tries again.
  nowParticleName = std::move(name);
}

void CodyParticleLoader::DestroyParticle() {
  if (platform::GameObject* obj = particle.get()) platform::Destroy(obj);
  particle = nullptr;
  nowParticleName.clear();
}

CodyParticleLoader* CodyParticleLoader::Create(std::string name, platform::GameObject* parent) {
  return platform::GameObject::Create(std::move(name), parent)->AddComponent<CodyParticleLoader>();
}

}  // namespace brisora
