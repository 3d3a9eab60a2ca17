/*
 * Draws the inner top by handing the shared shirt code the inner lookup and the particle loader,
 * which may be null.
 */
#include "avatar/rig/CharacterInner.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterInner::SetPart(int code) {
  DrawItem(&CharacterSpriteContainer::GetInnerSprites, code, codyParticleLoader.get());
}

void CharacterInner::SetPartSpriteRenderer() { SpawnShirt("inner", codyParticleLoader); }

}  // namespace brisora
