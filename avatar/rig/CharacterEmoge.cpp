/*
 * Looks up an expression picture by index and puts it on the bubble; when no container can be
 * found, the bubble is given a null sprite.
 */
#include "avatar/rig/CharacterEmoge.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterEmoge::SetEmoge(int index) {
  platform::render::SpriteRenderer* bubble = emogeSpriteRenderer.get();
  if (!bubble) return;
  const CharacterSpriteContainer* c = spriteContainer ? spriteContainer.get() : CharacterSpriteContainer::Instance();
  bubble->set_sprite(c ? c->GetEmoge(index) : nullptr);
}

}  // namespace brisora
