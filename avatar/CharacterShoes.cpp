#include "avatar/CharacterShoes.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

// Entry 0 (hip) meets no renderer.
void CharacterShoes::SetPart(int code) { Draw(Find(&CharacterSpriteContainer::GetShoesSprites, code)); }

void CharacterShoes::SetPartSpriteRenderer() { SpawnBottom("shoes", false); }

}  // namespace brisora
