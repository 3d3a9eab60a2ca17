/*
 * Passes the front-hair sprites for a code and view to ShowPair, or an empty list without a
 * container.
 */
#include "avatar/CharacterFrontHair.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterFrontHair::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  ShowPair(c ? c->GetFrontHairSprites(code, directionType) : SpriteList{});
}

}  // namespace brisora
