#pragma once
// A placed sticker: the base placement and the gallery picture's path (read for index 0 only).

#include <string>

#include "studio/records/StudioObjectData.h"

namespace brisora {

struct StickerData : StudioObjectData {
  std::string path;

  StickerData() = default;
  // Kind, index, placement and sibling position of `base`; no path.
  explicit StickerData(const StudioObjectData& base) : StudioObjectData(base) {}
};
BRISORA_RECORD_DERIVED(StickerData, StudioObjectData, path)

}  // namespace brisora
