/*
 * Turns a row's type text into a part type. Empty text is valid and means HAIR_FRONT; unparsable
 * text gives SKIN, which HasValidType reports as invalid.
 */
#include "avatar/ItemData.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

CharacterPartType ItemData::ItemType() const {
  if (itemType.empty()) return CharacterPartType::HAIR_FRONT;
  return CharacterSpriteContainer::ParsePartType(itemType).value_or(CharacterPartType::SKIN);
}

bool ItemData::HasValidType() const {
  return itemType.empty() || CharacterSpriteContainer::ParsePartType(itemType).has_value();
}

}  // namespace brisora
