#pragma once
// One row of the item catalogue: the item's code and part type, its rarity (1 = every new player
// owns it), the shop and customisation flags, its coin price in the customisation scene and the
// particle effect shown while it is worn. Absent members keep the defaults below.

#include <string>

#include "records/avatar/CharacterPartType.h"
#include "platform/data/Json.h"

namespace brisora {

struct ItemData {
  int indexItem = 0;
  int itemCode = 0;
  std::string itemType;  // a CharacterPartType member name; empty = HAIR_FRONT
  int rarity = 1;
  std::string priceType;
  int priceValue = 0;
  int dailyDealDisplay = 0;
  int randomBoxInclusion = 0;
  int customizingSceneDisplay = 0;
  int customizingScenePrice = 0;
  std::string particleName;  // empty = none

  // `itemType` parsed: HAIR_FRONT when empty, SKIN (no wearable type) when it names no member.
  CharacterPartType ItemType() const;
  // Whether `itemType` is empty or a member name.
  bool HasValidType() const;
};
BRISORA_RECORD(ItemData, indexItem, itemCode, itemType, rarity, priceType, priceValue, dailyDealDisplay,
               randomBoxInclusion, customizingSceneDisplay, customizingScenePrice, particleName)

}  // namespace brisora
