/*
 * Shows the face decoration for a code on a single renderer, so only the first looked-up picture
 * is used.
 */
#include "avatar/rig/CharacterFace.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterFace::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetFaceSprites(code, directionType) : SpriteList{});
}

void CharacterFace::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_face_head"}, PartRect::FACE); }

}  // namespace brisora
