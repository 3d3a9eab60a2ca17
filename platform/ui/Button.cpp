/*
 * Pointer clicks and presses from code share one interactability check before onClick runs.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace platform::ui
