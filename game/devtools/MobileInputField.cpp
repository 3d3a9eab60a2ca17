/*
 * Keeps focus and visibility apart and reports the keyboard as shown only while both hold; setting
 * a state again sends no event.
 */
#include "game/devtools/MobileInputField.h"

#ifdef BRISORA_DEVELOPER

#include "platform/core/App.h"

namespace brisora {

platform::Event<bool, float>& MobileInputField::OnKeyboardAction() {
  return platform::App::Current().services().GetOrCreate<KeyboardEvent>().changed;
}

void MobileInputField::SetFocus(bool focus) {
  if (focused_ == focus) return;
  focused_ = focus;
  OnKeyboardAction().Invoke(focus && visible_, focus && visible_ ? keyboardHeight : 0);
}

void MobileInputField::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // Without focus no keyboard is showing, so the change is only remembered for the next SetFocus.
  if (focused_) OnKeyboardAction().Invoke(visible, visible ? keyboardHeight : 0);
}

}  // namespace brisora

#endif
