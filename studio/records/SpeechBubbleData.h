#pragma once
// A placed speech bubble: the base placement and its text.

#include <string>

#include "studio/records/StudioObjectData.h"

namespace brisora {

struct SpeechBubbleData : StudioObjectData {
  std::string bubbleText;
};
BRISORA_RECORD_DERIVED(SpeechBubbleData, StudioObjectData, bubbleText)

}  // namespace brisora
