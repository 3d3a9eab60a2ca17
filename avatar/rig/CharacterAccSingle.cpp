/*
 * Serves the accessories that consist of a single picture, with accPartType as the one thing that
 * sets them apart. The sub-name made from that type goes into both the picture's name and the
 * renderer's name, and the type also selects the placement rectangle. It must therefore be set
 * before the renderer is made or a picture is looked up.
 */
#include "avatar/rig/CharacterAccSingle.h"

#include <cctype>

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

using Type = CharacterPartType;

// The leading underscore is part of the result, which is why the name templates have no separator
// before {1}. The cast to unsigned char is needed because std::tolower is undefined for negative
// values.
std::string CharacterAccSingle::GetPartSubName() const {
  std::string name = "_" + std::string(CharacterSpriteContainer::GetPartTypeName(accPartType));
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

// A type not listed falls to HAIR, as ACCESSORY_BACKGROUND does; a new accessory that belongs
// elsewhere needs its own case.
CharacterPart::PartRect CharacterAccSingle::GetPartRectToAccPart() const {
  switch (accPartType) {
    case Type::ACCESSORY_EYE:
    case Type::ACCESSORY_EAR:
    case Type::ACCESSORY_MOUTH:
    case Type::ACCESSORY_NECK:
    case Type::ACCESSORY_FACE: return PartRect::FACE;
    case Type::ACCESSORY_BODY: return PartRect::TOP;
    default: return PartRect::HAIR;
  }
}

// The view in the name and the view of the atlas are separate: the atlas follows directionType,
// while the caller picks `nameView`. That lets the background ask for an "f" picture in the side
// rig's atlas.
CharacterLayeredPart::SpritePtr CharacterAccSingle::FindPicture(int code, CharacterDirectionType nameView) const {
  const CharacterSpriteContainer* c = Sprites();
  if (!c) return nullptr;
  // Kept in a named variable because the string_view below only points at its characters.
  const std::string subName = GetPartSubName();
  return At(c->GetSpriteArray(code, nameView, c->AtlasOf(directionType), {std::string_view(subName)}), 0);
}

void CharacterAccSingle::SetPart(int code) { PutSprite(AccRenderer(), FindPicture(code, directionType)); }

void CharacterAccSingle::SetPartSpriteRenderer() {
  SpawnRenderers({TemplateName("renderer_{0}{1}", GetPartSubName())}, GetPartRectToAccPart());
}

}  // namespace brisora
