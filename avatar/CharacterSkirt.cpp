/*
 * Puts one skirt picture into a single renderer, preferring entry 0 to entry 1, then reports the
 * choice.
 */
#include "avatar/CharacterSkirt.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterSkirt::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  const SpriteList sprites = c ? c->GetSkirtSprites(code, directionType) : SpriteList{};
  const SpritePtr normal = sprites.size() > 0 ? sprites[0] : nullptr;
  const SpritePtr tucking = sprites.size() > 1 ? sprites[1] : nullptr;
  PutSprite(SkirtSpriteRenderer(), normal ? normal : tucking);
  // False when the normal picture is shown and also when neither exists.
  OnChangedPartEvent.Invoke(!normal && tucking);
}

void CharacterSkirt::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_skirt_hip"}, PartRect::BOTTOM); }

}  // namespace brisora
