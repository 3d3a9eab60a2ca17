/*
 * Fetches the back hair for this rig's view and passes it to ShowPair, or an empty list when there
 * is no sprite container.
 */
#include "avatar/rig/CharacterBackHair.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterBackHair::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  ShowPair(c ? c->GetBackHairSprites(code, directionType) : SpriteList{});
}

}  // namespace brisora
