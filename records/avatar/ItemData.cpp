/*
 * Parses the catalogue's type text on demand; since ItemType() hides an unknown name behind SKIN,
 * HasValidType() is the way to detect one.
 */
#include "records/avatar/ItemData.h"

#include "records/avatar/CharacterPartCodes.h"

namespace brisora {

CharacterPartType ItemData::ItemType() const {
  if (itemType.empty()) return CharacterPartType::HAIR_FRONT;
  return CharacterPartCodes::ParsePartType(itemType).value_or(CharacterPartType::SKIN);
}

bool ItemData::HasValidType() const {
  return itemType.empty() || CharacterPartCodes::ParsePartType(itemType).has_value();
}

}  // namespace brisora
