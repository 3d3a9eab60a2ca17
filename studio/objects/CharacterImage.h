#pragma once
// An avatar image: the avatar record rendered off-screen in a pose, shown at 384 x 512. It is
// loading from SetCharacter until its picture arrives; a request made while the renderer is busy
// waits for it, and only the newest request ends the loading. A pose name without a pose resource
// falls back to "F_Default", and that to the rig's default pose.

#include <memory>
#include <string>

#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/pose/CharacterPoseData.h"
#include "records/avatar/CharacterData.h"
#include "studio/objects/StudioObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/RawImage.h"

namespace brisora {

class CharacterImage : public platform::Behaviour<CharacterImage, StudioObject> {
 public:
  CharacterImage() = default;
  CharacterImage(const CharacterImage&) = delete;
  static constexpr int CHARACTER_IMAGE_SIZE_X = CharacterCaptureCamera::kStudioWidth;
  static constexpr int CHARACTER_IMAGE_SIZE_Y = CharacterCaptureCamera::kStudioHeight;
  static constexpr const char* kDefaultPose = "F_Default";

  platform::Weak<platform::ui::RawImage> characterImage;              // scene
  platform::Weak<CharacterCaptureCamera> characterCaptureCamera;      // scene

  const std::string& PoseName() const { return poseName_; }
  bool IsLoading() const { return isLoading_; }
  const CharacterData& GetCharacterData() const { return characterData_; }
  const brisora::CharacterPoseData& GetCharacterPoseData() const { return characterPoseData_; }

  void SetCharacter(const CharacterData& codyData, const std::string& poseName);
  void SetTexture(std::shared_ptr<platform::render::Texture> texture);

  // The pose record of `poseName` and the name it was found under.
  static std::pair<brisora::CharacterPoseData, std::string> ResolvePose(const std::string& poseName);

 private:
  platform::Routine Render(int request);

  std::string poseName_ = kDefaultPose;
  bool isLoading_ = false;
  CharacterData characterData_;
  brisora::CharacterPoseData characterPoseData_;
  int request_ = 0;
  platform::RoutineHandle rendering_;
};

}  // namespace brisora
