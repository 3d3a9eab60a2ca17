/*
 * Shows an emoticon through its eye sprites and applies its code to the selected avatar image on a
 * tap.
 */
#include "studio/lists/EmoticonButton.h"

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "studio/lists/CharacterEditTarget.h"

namespace brisora {

void EmoticonButton::Awake() {
  if (platform::ui::Button* b = button.get()) tap_ = b->onClick.Subscribe(this, [this] { OnClick(); });
}

void EmoticonButton::Init(int code) {
  itemCode = code;
  CharacterSpriteContainer* sprites = CharacterSpriteContainer::Instance();
  const CharacterSpriteContainer::Sprites eyes =
      sprites ? sprites->GetEmotoinEye(code, CharacterDirectionType::F) : CharacterSpriteContainer::Sprites{};
  for (size_t i = 0; i < eyeImage.size(); ++i) {
    platform::ui::Image* image = eyeImage[i].get();
    if (!image) continue;
    // An eye without a sprite gets a null one and alpha 0, so no blank box is drawn. The colour
    // must be chosen before the sprite is moved away on the last line.
    auto sprite = i < eyes.size() ? eyes[i] : nullptr;
    image->set_color(sprite ? platform::Color{1, 1, 1, 1} : platform::Color{1, 1, 1, 0});
    image->set_sprite(std::move(sprite));
  }
}

void EmoticonButton::OnClick() {
  CharacterImage* image = SelectedCharacterImage();
  if (!image) return;
  // The change is made on a copy and handed over through SetCharacter, together with the current
  // pose name so that the pose is kept.
  CharacterData copy(image->GetCharacterData());
  copy.emoticonIndex = itemCode;
  image->SetCharacter(copy, image->PoseName());
}

}  // namespace brisora
