/*
 * Moves the cover onto the effect label once per showing; if store, label or cover is missing,
 * nothing moves.
 */
#include "tower/building/tutorial/UI_TutorialShowFurnitureEffectPanel.h"

namespace brisora {

void UI_TutorialShowFurnitureEffectPanel::OnEnable() {
  const UI_PopUp_Furniture* store = popUpFurnuture.get();
  platform::GameObject* label = store ? store->GetTutorialStoreItemElementEffectText() : nullptr;
  if (platform::GameObject* cover = coverObject.get(); cover && label)
    cover->transform().set_position(label->transform().position());
}

}  // namespace brisora
