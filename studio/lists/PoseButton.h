#pragma once
// A pose with its picture; a tap shows the selected avatar image in that pose.

#include <memory>
#include <string>

#include "avatar/pose/CharacterPoseData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace brisora {

class PoseButton : public platform::Behaviour<PoseButton> {
 public:
  PoseButton() = default;
  PoseButton(const PoseButton&) = delete;

  platform::Weak<platform::ui::RawImage> buttonImage;  // scene
  platform::Weak<platform::ui::Button> button;         // scene
  CharacterPoseData poseData;
  std::string poseName;

  void SetIndex(std::shared_ptr<platform::render::Texture> texture, const CharacterPoseData& pose,
                const std::string& name);
  void OnClick();
  void Awake() override;

 private:
  platform::Subscription tap_;
};

}  // namespace brisora
