/*
 * Shows the body accessory of a code in two renderers, filled by list position; without a sprite
 * container both are given a null sprite.
 */
#include "avatar/CharacterAccBody.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterAccBody::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetAccBody(code, directionType) : SpriteList{});
}

void CharacterAccBody::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_accessory_body", "renderer_#_accessory_body_back"}, PartRect::TOP); }

}  // namespace brisora
