#pragma once
// One costume of the preset list: its place in the list as decimal text (what a stored costume
// names), the whole outfit, and the name of its roulette picture.

#include <string>

#include "platform/data/Json.h"
#include "records/avatar/CharacterData.h"

namespace brisora {

struct PresetInfo {
  std::string idx;
  CharacterData charData;
  std::string thumb;
};
BRISORA_RECORD(PresetInfo, idx, charData, thumb)

}  // namespace brisora
