#pragma once
// One offered emoticon: a visible row of the avatar animation table, locked while the selected
// avatar has fewer hearts than activeHeart (0: never locked).

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct EmoticonItemData {
  int Idx = 0;
  std::string Category;
  std::string AnimTrigger;
  std::string EmoticonImagePath;
  int activeHeart = 0;
};
BRISORA_RECORD(EmoticonItemData, Idx, Category, AnimTrigger, EmoticonImagePath, activeHeart)

}  // namespace brisora
