/*
 * Looks up both front hair layers for the rig's view and shows them without touching the tint.
 */
#include "avatar/rig/CharacterFrontHair.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterFrontHair::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  ShowPair(c ? c->GetFrontHairSprites(code, directionType) : SpriteList{});
}

}  // namespace brisora
