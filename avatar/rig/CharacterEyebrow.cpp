/*
 * Fetches the eyebrow pictures for a code in this rig's view and shows them; without a container
 * both renderers are emptied.
 */
#include "avatar/rig/CharacterEyebrow.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterEyebrow::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetEyebrowSprites(code, directionType) : SpriteList{});
}

// Spawn order fixes the entry numbers that LeftEyebrow (0) and RightEyebrow (1) read.
void CharacterEyebrow::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_eyebrow_left_head", "renderer_#_eyebrow_right_head"}, PartRect::FACE); }

}  // namespace brisora
