#pragma once
// Builds the studio's lists under the editing controls: the tab row ("characterImageButton",
// "backgroundButton", "frameButton", "stickerButton", "speechBubbleButton", then the avatar-edit
// tabs "poseButton", "expresstionButton", "emoticonButton" with their covers
// "poseMovementButton", ...), the marker "buttonSelectImage", and the lists
// "studioObjectButtonList" ("studioObjectButton<i>"), "characterImageButtonList"
// ("characterImageButton<i>"), "poseButtonList" ("poseButton<i>"), "expressionButtonList"
// ("expressionButton<i>") and "emoticonButtonList" ("emoticonButton<i>").

#include "avatar/capture/CharacterCaptureCamera.h"
#include "studio/lists/NoticeBar.h"
#include "studio/lists/StudioListUIContainer.h"
#include "studio/objects/StudioBackground.h"
#include "studio/scene/StudioPoolsBuilder.h"

namespace brisora {

class StudioListsBuilder {
 public:
  static constexpr int kObjectButtons = 20, kCharacterButtons = 10, kPoseButtons = 15, kExpressionButtons = 13,
                       kEmoticonButtons = 21;
  static constexpr float kPanelHeight = 640, kTabHeight = 110;

  struct Parts {
    const StudioPoolsBuilder::Pools* pools = nullptr;
    StudioBackground* background = nullptr;
    NoticeBar* noticeBar = nullptr;
    CharacterCaptureCamera* camera = nullptr;
  };

  // The panel "buttonScroll" at the bottom of `canvas`, holding the container.
  static StudioListUIContainer* Build(platform::GameObject* canvas, const Parts& parts);
};

}  // namespace brisora
