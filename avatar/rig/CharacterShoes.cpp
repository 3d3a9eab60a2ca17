#include "avatar/rig/CharacterShoes.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

// Entry 0 (hip) meets no renderer.
void CharacterShoes::SetPart(int code) { Draw(Find(&CharacterSpriteContainer::GetShoesSprites, code)); }

void CharacterShoes::SetPartSpriteRenderer() { SpawnBottom("shoes", false); }

}  // namespace brisora
