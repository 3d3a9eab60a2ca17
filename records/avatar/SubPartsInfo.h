#pragma once
// One badge of the emblem catalogue: its item code, kind, thumbnail picture (a name in the
// catalogue's thumbnail atlas) and rank (the highest owned one is shown).

#include <string>

#include "records/avatar/SubPartsType.h"
#include "platform/data/Json.h"

namespace brisora {

struct SubPartsInfo {
  int itemCode = 0;
  SubPartsType partsType = SubPartsType::EMBLEM;
  std::string thumbnail;
  int order = 0;
};
BRISORA_RECORD(SubPartsInfo, itemCode, partsType, thumbnail, order)

}  // namespace brisora
