/*
 * Walks from an object up through its parents and lets the nearest deciding canvas group answer;
 * without one, interaction is allowed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform::ui {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent()) {
    auto* group = g->GetComponent<CanvasGroup>();
    if (!group || !group->isActiveAndEnabled()) continue;
    // Tested before ignoreParentGroups, so a non-interactable group blocks even when it ignores
    // its parents.
    if (!group->interactable()) return false;
    if (group->ignoreParentGroups()) return true;
  }
  return true;
}

}  // namespace platform::ui
