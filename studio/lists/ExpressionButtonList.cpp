/*
 * Gives each pooled button its own position as expression index and hides those beyond the last
 * picture.
 */
#include "studio/lists/ExpressionButtonList.h"

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/GameObject.h"

namespace brisora {

void ExpressionButtonList::Init() {
  CharacterSpriteContainer* sprites = CharacterSpriteContainer::Instance();
  const int n = sprites ? sprites->GetEmogeCount() : 0;
  for (size_t i = 0; i < expresstionButtonPool.size(); ++i) {
    ExpressionButton* button = expresstionButtonPool[i].get();
    if (!button) continue;
    // Index 0 takes one button besides the n pictures: with n = 8, positions 0 to 8 are shown and
    // 9 onwards are hidden.
    const bool shown = static_cast<int>(i) <= n;
    button->gameObject()->SetActive(shown);
    if (shown) button->SetExpression(static_cast<int>(i));
  }
}

}  // namespace brisora
