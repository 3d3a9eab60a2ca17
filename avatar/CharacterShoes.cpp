#include "avatar/CharacterShoes.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterShoes::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetShoesSprites(code, directionType) : SpriteList{});
}

void CharacterShoes::SetPartSpriteRenderer() { SpawnRenderers({"", "renderer_#_shoes_l_thigh", "renderer_#_shoes_r_thigh", "renderer_#_shoes_l_shin", "renderer_#_shoes_r_shin"}, PartRect::BOTTOM); }

}  // namespace brisora
