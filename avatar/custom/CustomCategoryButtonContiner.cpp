/*
 * Listens to every tab and passes a pressed tab's category to all of them, so each sets or clears
 * its own mark; the row starts on skin.
 */
#include "avatar/custom/CustomCategoryButtonContiner.h"

#include "avatar/custom/CustomCategoryButton.h"

namespace brisora {

void CustomCategoryButtonContiner::Awake() {
  for (auto& button : customCategoryButtons)
    if (button) presses_ += button->OnButtonPressEvent.Subscribe(this, [this](CharacterPartType type) { Changed(type); });
  Changed(CharacterPartType::SKIN);
}

void CustomCategoryButtonContiner::Changed(CharacterPartType type) {
  for (auto& button : customCategoryButtons)
    if (button) button->ChangedScoll(type);
}

}  // namespace brisora
