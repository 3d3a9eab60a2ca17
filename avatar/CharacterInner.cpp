/*
 * Fetches the inner top's sprites and shows them by position in five renderers.
 */
#include "avatar/CharacterInner.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterInner::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetInnerSprites(code, directionType) : SpriteList{});
}

// The order must match the sprite list: torso, upper arms, then forearms, left before right.
void CharacterInner::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_inner_torso", "renderer_#_inner_l_upperarm", "renderer_#_inner_r_upperarm", "renderer_#_inner_l_forearm", "renderer_#_inner_r_forearm"}, PartRect::TOP); }

}  // namespace brisora
