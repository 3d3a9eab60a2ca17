#pragma once
// The emblem catalogue ("Setting/SubPartsSetting"): the entries and the atlas that holds their
// thumbnails.

#include <string>
#include <vector>

#include "records/avatar/SubPartsInfo.h"
#include "platform/data/Json.h"

namespace brisora {

struct SubPartsSetting {
  std::string thumbnailAtlas = "Emblem";
  std::vector<SubPartsInfo> emblemPartInfos;
};
BRISORA_RECORD(SubPartsSetting, thumbnailAtlas, emblemPartInfos)

}  // namespace brisora
