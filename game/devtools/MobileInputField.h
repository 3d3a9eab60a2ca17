#pragma once
// Stand-in for a phone's native text-input overlay: focus shows the on-screen keyboard, Hide
// hides it, and every change is reported on the App's keyboard event (visible, height in pixels).
// A desktop has no on-screen keyboard, so the reported height is `keyboardHeight` (0 unless set).

#ifdef BRISORA_DEVELOPER

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class MobileInputField : public platform::Behaviour<MobileInputField> {
 public:
  struct KeyboardEvent : platform::Service {
    platform::Event<bool, float> changed;
  };
  // The current App's keyboard event.
  static platform::Event<bool, float>& OnKeyboardAction();

  float keyboardHeight = 0;

  bool IsFocused() const { return focused_; }
  void SetFocus(bool focus);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

 private:
  bool focused_ = false, visible_ = true;
};

}  // namespace brisora

#endif
