/*
 * Passes a tap on to the container and waits for the container's category event to set the
 * highlight. Every subscribed tab compares the announced type with its own, so a newly listed
 * category also clears the previous tab.
 */
#include "shop/resale/ResellCartegoryButton.h"

#include "platform/core/GameObject.h"
#include "shop/resale/ResellPartIconContainer.h"

namespace brisora {

// The container reference must be set before this runs; otherwise the tab does not subscribe and
// its highlight never follows the list.
void ResellCartegoryButton::Awake() {
  if (ResellPartIconContainer* list = resellPartIconContainer.get())
    category_ = list->OnClickCartegoryButtonEvent.Subscribe(this, [this](CharacterPartType type) { SetSelectButton(type); });
}

void ResellCartegoryButton::OnClick() {
  if (ResellPartIconContainer* list = resellPartIconContainer.get()) list->SetCategory(partType);
}

void ResellCartegoryButton::SetSelectButton(CharacterPartType type) {
  if (platform::ui::Image* image = selectImage.get()) image->gameObject()->SetActive(type == partType);
}

void ResellCartegoryButton::RemapReferences(const platform::CloneMap& map) {
  resellPartIconContainer = map.Map(resellPartIconContainer.get());
  selectImage = map.Map(selectImage.get());
}

}  // namespace brisora
