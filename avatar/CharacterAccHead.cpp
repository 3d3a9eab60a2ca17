/*
 * Draws the head accessory in a single renderer, then tells listeners which kind of picture it
 * got.
 */
#include "avatar/CharacterAccHead.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterAccHead::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  const SpriteList sprites = c ? c->GetAccHead(code, directionType) : SpriteList{};
  const SpritePtr front = sprites.size() > 0 ? sprites[0] : nullptr;
  const SpritePtr back = sprites.size() > 1 ? sprites[1] : nullptr;
  PutSprite(Renderer(0), front ? front : back);
  // False covers both the back picture and no picture at all, so listeners cannot tell those
  // apart.
  OnChangedPartEvent.Invoke(front != nullptr);
}

void CharacterAccHead::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_acc_head_head"}, PartRect::HAIR); }

}  // namespace brisora
