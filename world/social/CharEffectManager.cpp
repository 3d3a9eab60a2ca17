/*
 * Gathers the avatar's child effects at network creation and plays them by name through weak
 * references, passing over those destroyed since.
 */
#include "world/social/CharEffectManager.h"

#include "app/effects/Effect.h"
#include "platform/core/GameObject.h"
#include "world/character/Character.h"

namespace brisora {

void CharEffectManager::OnNetworkInstantiate(const platform::rooms::InstantiateInfo&) {
  if (auto* c = gameObject()->GetComponent<world::Character>()) InitCharEffectMgr(*c);
}

void CharEffectManager::InitCharEffectMgr(world::Character& c) {
  character = &c;
  // A repeated call only renews `character`; gathering again would list each effect twice and play
  // it twice.
  if (init_) return;
  init_ = true;
  std::vector<Effect*> found;
  gameObject()->GetComponentsInChildren<Effect>(found, true);
  for (Effect* e : found) {
    e->InitEffect();
    effects.emplace_back(e);
  }
}

void CharEffectManager::PlayEffect(std::string_view name) {
  for (auto& weak : effects)
    if (Effect* e = weak.get(); e && e->effectName == name) e->PlayEffect();
}

}  // namespace brisora
