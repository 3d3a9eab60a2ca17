#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

int CharacterSpriteContainer::GetPartCode(CharacterPartType type) {
  const int t = static_cast<int>(type);
  return t >= 1 && t <= 22 ? kPartCodes[t - 1] : 0;
}

CharacterPartType CharacterSpriteContainer::TypeOfCode(int code) {
  const int base = code / 10000 * 10000;
  for (int t = 1; t <= 22; ++t)
    if (kPartCodes[t - 1] == base) return static_cast<CharacterPartType>(t);
  return CharacterPartType::SKIN;
}

}  // namespace brisora
