/*
 * Serves several one-picture slots with one class: partType yields the slot name, which forms both
 * the renderer's name and the sprite suffix. It must therefore be set before either method runs.
 */
#include "avatar/CharacterAccSingle.h"

#include <cctype>

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

std::string CharacterAccSingle::SlotName() const {
  std::string name(CharacterSpriteContainer::GetPartTypeName(partType));
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

void CharacterAccSingle::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  if (!c) return Show({});
  // Kept in a local because the string_view passed below points into it.
  const std::string subName = "_" + SlotName();
  Show(c->GetSpriteArray(code, directionType, c->AtlasOf(directionType), {std::string_view(subName)}));
}

void CharacterAccSingle::SetPartSpriteRenderer() {
  const std::string name = "renderer_#_" + SlotName();
  SpawnRenderers({std::string_view(name)}, PartRect::FACE);
}

}  // namespace brisora
