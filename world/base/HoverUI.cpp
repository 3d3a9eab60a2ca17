/*
 * Turns pointer events on one element into the shared hover flag, remembering in setHover_ whether
 * this element raised it.
 */
#include "world/base/HoverUI.h"

#include "online/player/User.h"
#include "world/base/HoverManager.h"

namespace brisora {

bool HoverUI::Active() const {
  const User* user = User::Instance();
  return enabled() && user && user->curScene == Scene::WORLD;
}

void HoverUI::OnPointerDown(platform::ui::PointerEventData&) {
  if (!Active()) return;
  HoverManager::SetHover(true);
  setHover_ = true;
}

void HoverUI::OnPointerUp(platform::ui::PointerEventData&) {
  if (!Active()) return;
  HoverManager::SetHover(false);
  setHover_ = false;
}

void HoverUI::OnPointerExit(platform::ui::PointerEventData&) {
  // A pointer that merely passes over must not clear a flag raised by another element.
  if (!Active() || !setHover_) return;
  HoverManager::SetHover(false);
  setHover_ = false;
}

}  // namespace brisora
