#pragma once
// The pose list: every pose resource of the folder "Pose" (by name order) with a 256 x 256
// picture of the renderer's current avatar in it, rendered one pose a frame. IsInit once every
// button has its picture.

#include <memory>
#include <string>
#include <vector>

#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/pose/CharacterPoseData.h"
#include "studio/lists/PoseButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class PoseButtonList : public platform::Behaviour<PoseButtonList> {
 public:
  PoseButtonList() = default;
  PoseButtonList(const PoseButtonList&) = delete;

  static constexpr int kPictureSize = CharacterCaptureCamera::kSlotSize;
  static constexpr const char* kFolder = "Pose";

  std::vector<platform::Weak<PoseButton>> poseButtonPool;        // scene
  std::vector<CharacterPoseData> poseList;
  std::vector<std::string> poseNames;
  platform::Weak<CharacterCaptureCamera> poseCaptureCamera;      // scene
  platform::Weak<platform::ui::ScrollRect> scrollRect;           // scene
  bool isInit = false;

  bool IsInit() const { return isInit; }
  const std::vector<CharacterPoseData>& PoseList() const { return poseList; }
  platform::ui::ScrollRect* ScrollRect() const { return scrollRect.get(); }

  void Init();

 private:
  void SetButtons(const CharacterCaptureCamera::Textures& textures);
};

}  // namespace brisora
