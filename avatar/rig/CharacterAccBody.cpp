#include "avatar/rig/CharacterAccBody.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterAccBody::SetPart(int code) {
  const SpriteList sprites = Find(&CharacterSpriteContainer::GetAccBody, code);
  PutSprite(AccRenderer(), At(sprites, static_cast<size_t>(AccBodySuffix::TORSO_FRONT)));
  PutSprite(BackSpriteRenderer(), At(sprites, static_cast<size_t>(AccBodySuffix::TORSO_BACK)));
}

// The back renderer belongs to the rig; one is made when the rig has none.
void CharacterAccBody::SetPartSpriteRenderer() {
  CharacterAccSingle::SetPartSpriteRenderer();
  if (backSpriteRenderer) return;
  platform::render::SpriteRenderer* back = nullptr;
  const platform::Vector2 at = GetPartPosition(GetPartRectToAccPart(), directionType);
  SpawnSpriteRenderer(TemplateName("renderer_{0}{1}_back", GetPartSubName()), {at.x, at.y, 0}, {}, back);
  backSpriteRenderer = back;
}

}  // namespace brisora
