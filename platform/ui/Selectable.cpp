/*
 * Turns pointer and selection events into three flags and derives one tint for the target graphic
 * from them. The handlers update their flag and then call UpdateVisual, which works the tint out
 * afresh from the current state instead of adjusting the last one. White is the neutral tint,
 * written when a graphic is let go, when the widget is disabled and when the transition is not a
 * colour tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/App.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

// The press, hover and selected flags are left out, so a copy starts with them false whatever
// state the source is in.
Selectable::Selectable(const Selectable& o)
    : Component(o), interactable_(o.interactable_), colors_(o.colors_), transition_(o.transition_), target_(o.target_),
      targetSet_(o.targetSet_) {}

void Selectable::set_interactable(bool i) {
  interactable_ = i;
  // Without this, a widget switched off during a press would show as pressed once switched on
  // again.
  if (!i) pressed_ = false;
  UpdateVisual();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
  // An explicitly set null counts as set and means no graphic; only an unset target falls back to
  // the lookup, which is repeated on each call.
  if (targetSet_) return target_.get();
  return gameObject()->GetComponent<Graphic>();
}

void Selectable::set_targetGraphic(Graphic* g) {
  // Must come before the reset, while the old graphic can still be reached; otherwise it would
  // keep its last tint.
  if (Graphic* old = targetGraphic()) old->set_stateTint(Color::White());
  target_.Reset(g);
  targetSet_ = true;
  UpdateVisual();
}

void Selectable::set_colors(const ColorBlock& c) {
  colors_ = c;
  UpdateVisual();
}

void Selectable::set_transition(SelectionTransition t) {
  transition_ = t;
  UpdateVisual();
}

void Selectable::Select() { EventSystem::Of(app()).SetSelectedGameObject(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateVisual();
}

void Selectable::OnSelect() {
  selected_ = true;
  UpdateVisual();
}

void Selectable::OnDeselect() {
  selected_ = false;
  UpdateVisual();
}

void Selectable::OnEnable() { UpdateVisual(); }

void Selectable::OnDisable() {
  // selected_ is kept, so a widget that is still selected gets its selected colour back when
  // enabled.
  pressed_ = hovered_ = false;
  if (Graphic* g = targetGraphic()) g->set_stateTint(Color::White());
}

void Selectable::RemapReferences(const CloneMap& map) {
  if (targetSet_) target_.Reset(map.Map(target_.get()));
}

void Selectable::UpdateVisual() {
  Graphic* g = targetGraphic();
  if (!g) return;
  if (transition_ != SelectionTransition::ColorTint) {
    g->set_stateTint(Color::White());
    return;
  }
  Color c = colors_.normalColor;
  // The order sets the priority: disabled beats pressed, pressed beats hovered, and hovered beats
  // selected.
  if (!IsInteractable()) c = colors_.disabledColor;
  else if (pressed_) c = colors_.pressedColor;
  else if (hovered_) c = colors_.highlightedColor;
  else if (selected_) c = colors_.selectedColor;
  const float m = colors_.colorMultiplier;
  // Alpha is scaled too, and clamping keeps the channels in range: with a multiplier of 1.5, a
  // channel of 0.78 gives 1.17 and is written as 1.
  g->set_stateTint({Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m)});
}

}  // namespace platform::ui
