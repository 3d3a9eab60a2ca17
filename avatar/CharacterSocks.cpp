/*
 * Shows sock pictures by list position.
 */
#include "avatar/CharacterSocks.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterSocks::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetSocksSprites(code, directionType) : SpriteList{});
}

// The empty name skips entry 0, so the thighs take entries 1 and 2 and the shins 3 and 4.
void CharacterSocks::SetPartSpriteRenderer() { SpawnRenderers({"", "renderer_#_socks_l_thigh", "renderer_#_socks_r_thigh", "renderer_#_socks_l_shin", "renderer_#_socks_r_shin"}, PartRect::BOTTOM); }

}  // namespace brisora
