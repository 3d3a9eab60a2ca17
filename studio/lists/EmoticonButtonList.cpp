/*
 * Gives each pooled button the code that matches its pool position and hides the surplus ones.
 */
#include "studio/lists/EmoticonButtonList.h"

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/GameObject.h"

namespace brisora {

void EmoticonButtonList::Init() {
  CharacterSpriteContainer* sprites = CharacterSpriteContainer::Instance();
  const int n = sprites ? sprites->GetEmotionCount() : 0;
  for (size_t i = 0; i < emotionButtonPool.size(); ++i) {
    EmoticonButton* button = emotionButtonPool[i].get();
    if (!button) continue;
    // Position 0 is the empty choice, hence <= and not <: with n = 5, buttons 0 to 5 show codes
    // 610000 to 610005. Without a sprite container only button 0 stays.
    const bool shown = static_cast<int>(i) <= n;
    button->gameObject()->SetActive(shown);
    if (shown) button->Init(EmoticonButton::kBaseCode + static_cast<int>(i));
  }
}

}  // namespace brisora
