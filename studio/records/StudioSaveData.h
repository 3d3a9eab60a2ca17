#pragma once
// A whole studio picture: the placed objects by kind and the background. Stored as JSON under the
// setting "StudioData" and inside the save slots. A copy holds new lists of the same items and a
// new background record, so restoring a copy never changes the original.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/records/BackgroundImageData.h"
#include "studio/records/CharacterImageData.h"
#include "studio/records/FrameData.h"
#include "studio/records/SpeechBubbleData.h"
#include "studio/records/StickerData.h"
#include "platform/data/Json.h"
#include "platform/data/Result.h"

namespace brisora {

struct StudioSaveData {
  std::vector<StickerData> studioObjectDataList;
  std::vector<CharacterImageData> characterImageDataList;
  std::vector<SpeechBubbleData> speechBubbleDataList;
  std::vector<FrameData> frameDataList;
  // Absent in an empty record; written by every save.
  std::optional<BackgroundImageData> backgroundImageData;

  std::string ToJson() const;
  // Malformed text or a root that is not an object is an error.
  static platform::data::Result<StudioSaveData> FromJson(std::string_view text);
};
BRISORA_RECORD(StudioSaveData, studioObjectDataList, characterImageDataList, speechBubbleDataList, frameDataList,
               backgroundImageData)

}  // namespace brisora
