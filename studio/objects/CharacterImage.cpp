/*
 * Turns an avatar record and a pose name into a displayed texture. SetCharacter resolves the pose,
 * stores both and starts Render, which waits for the capture camera to fall idle before asking for
 * a picture; the answer comes back through SetTexture.
 */
#include "studio/objects/CharacterImage.h"

#include "avatar/pose/CharacterPose.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

std::pair<CharacterPoseData, std::string> CharacterImage::ResolvePose(const std::string& poseName) {
  // The rig's default pose is reported as "F_Default", so callers do not see the rig's own name.
  // If no candidate resolves, an empty pose record is returned under that same name.
  for (const std::string& name : {poseName, std::string(kDefaultPose), std::string(CharacterPose::kDefaultPose)}) {
    if (name.empty()) continue;
    auto pose = CharacterPose::GetPoseData(name);
    if (pose.ok()) return {pose.value(), name == CharacterPose::kDefaultPose ? kDefaultPose : name};
    if (name == poseName && name != kDefaultPose) platform::Log::Warning("studio: no pose '" + poseName + "', shown in " + kDefaultPose);
  }
  return {brisora::CharacterPoseData{}, kDefaultPose};
}

void CharacterImage::SetCharacter(const CharacterData& codyData, const std::string& poseName) {
  auto [pose, found] = ResolvePose(poseName);
  poseName_ = found;
  characterData_ = codyData;
  characterPoseData_ = std::move(pose);
  isLoading_ = true;
  // This ends a routine still waiting for the camera. A capture already requested is not recalled;
  // its answer is dropped by the number check once a newer request has started.
  rendering_.Stop();
  if (gameObject()->activeInHierarchy()) rendering_ = StartCoroutine(Render(++request_));
}

platform::Routine CharacterImage::Render(int request) {
  co_await platform::WaitWhile([this] {
    CharacterCaptureCamera* cam = characterCaptureCamera.get();
    return cam && cam->IsRunning();
  });
  CharacterCaptureCamera* cam = characterCaptureCamera.get();
  // A missing camera also ends the wait above, so loading is closed here without a picture.
  if (!cam) {
    isLoading_ = false;
    co_return;
  }
  // The image may be destroyed before the capture answers, hence the weak reference.
  platform::Weak<CharacterImage> self(this);
  cam->LoadCapture(characterData_, characterPoseData_,
                   [self, request](std::shared_ptr<platform::render::Texture> texture) {
                     CharacterImage* me = self.get();
                     if (me && me->request_ == request) me->SetTexture(std::move(texture));
                   },
                   CHARACTER_IMAGE_SIZE_X, CHARACTER_IMAGE_SIZE_Y);
}

void CharacterImage::SetTexture(std::shared_ptr<platform::render::Texture> texture) {
  if (platform::ui::RawImage* image = characterImage.get()) {
    image->set_texture(std::move(texture));
    image->rectTransform()->set_sizeDelta({CHARACTER_IMAGE_SIZE_X, CHARACTER_IMAGE_SIZE_Y});
  }
  isLoading_ = false;
}

}  // namespace brisora
