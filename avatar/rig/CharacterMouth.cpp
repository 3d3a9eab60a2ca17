/*
 * Shows the mouth picture for a code on a single renderer, which is emptied when there is no
 * container.
 */
#include "avatar/rig/CharacterMouth.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterMouth::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetMouthSprites(code, directionType) : SpriteList{});
}

void CharacterMouth::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_mouth_head"}, PartRect::FACE); }

}  // namespace brisora
