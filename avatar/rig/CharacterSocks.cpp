#include "avatar/rig/CharacterSocks.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

// Entry 0 (hip) meets no renderer.
void CharacterSocks::SetPart(int code) { Draw(Find(&CharacterSpriteContainer::GetSocksSprites, code)); }

void CharacterSocks::SetPartSpriteRenderer() { SpawnBottom("socks", false); }

}  // namespace brisora
