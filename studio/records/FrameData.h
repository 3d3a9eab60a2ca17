#pragma once
// A placed frame: the base placement and the path of the photo inside it.

#include <string>

#include "studio/records/StudioObjectData.h"

namespace brisora {

struct FrameData : StudioObjectData {
  std::string path;
};
BRISORA_RECORD_DERIVED(FrameData, StudioObjectData, path)

}  // namespace brisora
