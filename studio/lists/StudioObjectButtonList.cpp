/*
 * Refills a fixed pool of buttons for the chosen kind. Slot i stands for catalogue entry i, so a
 * gap in the catalogue leaves an inactive button and later entries keep their index.
 */
#include "studio/lists/StudioObjectButtonList.h"

#include "studio/objects/StudioSpriteContainer.h"
#include "platform/core/GameObject.h"

namespace brisora {

void StudioObjectButtonList::SetListType(StudioObjectType type) {
  nowType = type;
  StudioSpriteContainer* container = StudioSpriteContainer::Instance();
  const bool offersGallery = type == StudioObjectType::BACKGROUND || type == StudioObjectType::STICKER;
  for (size_t i = 0; i < buttonPools.size(); ++i) {
    StudioObjectButton* button = buttonPools[i].get();
    if (!button) continue;
    const int entry = static_cast<int>(i);
    // Without a container, backgrounds and stickers still offer entry 0; other kinds show nothing.
    const bool shown = (container && container->GetSprite(type, entry)) || (entry == 0 && offersGallery);
    button->gameObject()->SetActive(shown);
    if (shown) button->SetIndex(type, entry);
  }
  if (platform::ui::ScrollRect* scroll = studiObjectScroll.get()) scroll->set_verticalNormalizedPosition(1);
}

// Counts each button's own active flag, so hiding the whole list does not change the result.
int StudioObjectButtonList::ShownCount() const {
  int n = 0;
  for (const auto& b : buttonPools)
    if (b && b->gameObject()->activeSelf()) ++n;
  return n;
}

}  // namespace brisora
