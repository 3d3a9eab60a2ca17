/*
 * Draws the outer top by handing the shared shirt code the outer lookup and this part's particle
 * loader.
 */
#include "avatar/rig/CharacterOuter.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterOuter::SetPart(int code) {
  DrawItem(&CharacterSpriteContainer::GetOuterSprites, code, codyParticleLoader.get());
}

void CharacterOuter::SetPartSpriteRenderer() { SpawnShirt("outer", codyParticleLoader); }

}  // namespace brisora
