#pragma once
// A clickable widget: onClick runs when a press and a release land on it while it is
// interactable. Listeners are not copied by Instantiate.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button& o) : Behaviour(o) {}

  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Clicks it as a tap would (when interactable).
  void Press();
};

}  // namespace platform::ui
