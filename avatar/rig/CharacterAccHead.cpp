/*
 * Shows one picture for a head accessory and tells listeners which side it is. The front picture
 * wins when an item has both.
 */
#include "avatar/rig/CharacterAccHead.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterAccHead::SetPart(int code) {
  const SpriteList sprites = Find(&CharacterSpriteContainer::GetAccHead, code);
  if (SpritePtr front = At(sprites, static_cast<size_t>(AccHeadSuffix::HEAD_FRONT))) {
    PutSprite(Renderer(), std::move(front));
    // Raised after the picture is in place, so a listener that looks at the renderer finds the new
    // one.
    OnSetPartEvent.Invoke(true);
  } else if (SpritePtr back = At(sprites, static_cast<size_t>(AccHeadSuffix::HEAD_BACK))) {
    PutSprite(Renderer(), std::move(back));
    OnSetPartEvent.Invoke(false);
  } else {
    // Clearing raises no event, so listeners hear nothing when the head accessory is taken off.
    PutSprite(Renderer(), nullptr);
  }
}

void CharacterAccHead::SetPartSpriteRenderer() {
  SpawnRenderers({TemplateName("renderer_{0}_acc_head_head")}, PartRect::HAIR);
}

}  // namespace brisora
