/*
 * Fetches the outer top's sprites and shows them by position in five renderers.
 */
#include "avatar/CharacterOuter.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterOuter::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetOuterSprites(code, directionType) : SpriteList{});
}

// The order must match the sprite list: torso, upper arms, then forearms, left before right.
void CharacterOuter::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_outer_torso", "renderer_#_outer_l_upperarm", "renderer_#_outer_r_upperarm", "renderer_#_outer_l_forearm", "renderer_#_outer_r_forearm"}, PartRect::TOP); }

}  // namespace brisora
