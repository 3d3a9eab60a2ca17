/*
 * Keeps a pose with its name and picture, and on a tap applies the pose to the selected avatar
 * image.
 */
#include "studio/lists/PoseButton.h"

#include "studio/lists/CharacterEditTarget.h"

namespace brisora {

void PoseButton::Awake() {
  if (platform::ui::Button* b = button.get()) tap_ = b->onClick.Subscribe(this, [this] { OnClick(); });
}

void PoseButton::SetIndex(std::shared_ptr<platform::render::Texture> texture, const CharacterPoseData& pose,
                          const std::string& name) {
  if (platform::ui::RawImage* image = buttonImage.get()) image->set_texture(std::move(texture));
  poseData = pose;
  poseName = name;
}

void PoseButton::OnClick() {
  // Only the name goes to the image, along with its own unchanged record; with no avatar image
  // selected, the tap does nothing.
  if (CharacterImage* image = SelectedCharacterImage()) image->SetCharacter(image->GetCharacterData(), poseName);
}

}  // namespace brisora
