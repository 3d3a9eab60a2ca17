/*
 * Passes a tap on to the spawner with the stored slot index; SetIndex can be called again at any
 * time, since the tap reads the index when it happens.
 */
#include "studio/lists/CharacterImageButton.h"

namespace brisora {

void CharacterImageButton::Awake() {
  if (platform::ui::Button* b = button.get()) tap_ = b->onClick.Subscribe(this, [this] { OnClick(); });
}

void CharacterImageButton::SetIndex(std::shared_ptr<platform::render::Texture> texture, int slot) {
  index = slot;
  if (platform::ui::RawImage* image = buttonImage.get()) image->set_texture(std::move(texture));
}

void CharacterImageButton::OnClick() {
  if (StudioObjectSpawner* spawner = characterImageSpawner.get()) spawner->Spawn(index);
}

}  // namespace brisora
