/*
 * Loads the poses first, then has the camera render them, and fills the buttons when the textures
 * arrive. poseList, poseNames and the textures are matched by position, so their order must stay
 * the same.
 */
#include "studio/lists/PoseButtonList.h"

#include "avatar/pose/CharacterPose.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"

namespace brisora {

void PoseButtonList::Init() {
  poseList.clear();
  poseNames.clear();
  for (const std::string& file : platform::data::Resources::Instance().ListFolder(kFolder)) {
    const std::string name = std::filesystem::path(file).stem().string();
    auto pose = CharacterPose::GetPoseData(name);
    // A pose that fails to load is left out of both lists, which keeps name i with pose i.
    if (!pose.ok()) continue;
    poseNames.push_back(name);
    poseList.push_back(pose.value());
  }
  CharacterCaptureCamera* cam = poseCaptureCamera.get();
  // With no camera, or one busy with another capture, the buttons are filled at once without
  // pictures and still work by name.
  if (!cam || cam->IsRunning()) {
    SetButtons({});
    return;
  }
  platform::Weak<PoseButtonList> self(this);
  cam->CapturePose(poseList, [self](const CharacterCaptureCamera::Textures& textures) {
    if (PoseButtonList* me = self.get()) me->SetButtons(textures);
  }, kPictureSize, kPictureSize);
}

void PoseButtonList::SetButtons(const CharacterCaptureCamera::Textures& textures) {
  for (size_t i = 0; i < poseButtonPool.size(); ++i) {
    PoseButton* button = poseButtonPool[i].get();
    if (!button) continue;
    const bool shown = i < poseList.size();
    button->gameObject()->SetActive(shown);
    // Fewer textures than poses is allowed: with 10 poses and 4 textures, buttons 4 to 9 get a
    // null picture.
    if (shown) button->SetIndex(i < textures.size() ? textures[i] : nullptr, poseList[i], poseNames[i]);
  }
  isInit = true;
}

}  // namespace brisora
