/*
 * Shows one expression picture and, on a tap, writes its index into the selected avatar image's
 * record.
 */
#include "studio/lists/ExpressionButton.h"

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "studio/lists/CharacterEditTarget.h"

namespace brisora {

void ExpressionButton::Awake() {
  if (platform::ui::Button* b = button.get()) tap_ = b->onClick.Subscribe(this, [this] { OnClick(); });
}

void ExpressionButton::SetExpression(int index) {
  // Stored before the picture check, so a button without a picture element still applies the right
  // expression.
  expressionIndex = index;
  platform::ui::Image* image = emogeImage.get();
  if (!image) return;
  CharacterSpriteContainer* sprites = CharacterSpriteContainer::Instance();
  image->set_sprite(sprites ? sprites->GetEmoge(index) : nullptr);
  image->set_color(index > 0 ? platform::Color{1, 1, 1, 1} : platform::Color{1, 1, 1, 0});
}

void ExpressionButton::OnClick() {
  CharacterImage* image = SelectedCharacterImage();
  if (!image) return;
  // Only the expression differs in the copy; the other record values and the pose name go back as
  // they were.
  CharacterData copy(image->GetCharacterData());
  copy.expressionIndex = expressionIndex;
  image->SetCharacter(copy, image->PoseName());
}

}  // namespace brisora
