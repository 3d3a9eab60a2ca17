/*
 * Draws trousers from one looked-up list that holds the normal set first and the shirt-tucking set
 * from SHIRTTUCKING_HIP on. The first picture of a set decides whether that set is used.
 */
#include "avatar/rig/CharacterPant.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterPant::SetPart(int code) {
  const SpriteList sprites = Find(&CharacterSpriteContainer::GetPantSprites, code);
  const std::span<const SpritePtr> all(sprites);
  constexpr size_t kTucking = static_cast<size_t>(PantSuffix::SHIRTTUCKING_HIP);
  if (At(all, 0)) {
    Draw(all);
    OnSetHipEvent.Invoke(false);
  } else if (At(all, kTucking)) {
    // Cutting off the normal set moves the tucking hip to entry 0, where the hip renderer expects
    // it.
    Draw(all.subspan(kTucking));
    OnSetHipEvent.Invoke(true);
  } else {
    // No event here, so listeners keep the last state they were told.
    Draw({});
  }
}

void CharacterPant::SetPartSpriteRenderer() { SpawnBottom("pant", true); }

}  // namespace brisora
