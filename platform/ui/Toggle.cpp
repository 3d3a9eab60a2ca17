/*
 * Holds an on/off state that a group may veto or change. Clicks and setters pass through Set,
 * which asks the group first, then stores, redraws and reports.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

Toggle::Toggle(const Toggle& o) : Behaviour(o), isOn_(o.isOn_), graphic_(o.graphic_), group_(o.group_) {}

void Toggle::set_graphic(Graphic* g) {
  graphic_.Reset(g);
  ShowGraphic();
}

void Toggle::set_group(ToggleGroup* g) {
  // Leaves the old group first, so the toggle is not listed in two groups. Joining while on
  // switches the others off without events.
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_.Reset(g);
  if (g) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this, false);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last toggle on in a strict group stays on.
  if (!on && g && !g->allowSwitchOff() && isActiveAndEnabled()) {
    bool another = false;
    // ActiveToggles lists toggles that are on, so finding none but this one means that switching
    // off would leave the group empty.
    for (Toggle* t : g->ActiveToggles()) another = another || t != this;
    if (!another) return;
  }
  isOn_ = on;
  ShowGraphic();
  // The others go off before this toggle's own event, so its listeners find the group settled.
  if (on && g) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) {
    Color t = g->stateTint();
    t.a = isOn_ ? 1.0f : 0.0f;
    g->set_stateTint(t);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) set_isOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  graphic_.Reset(map.Map(graphic_.get()));
  ToggleGroup* g = map.Map(group_.get());
  // A copy holds the source's group without being registered there; clearing the reference keeps
  // set_group from unregistering it from that group.
  group_.Reset(nullptr);
  if (g) set_group(g);
}

}  // namespace platform::ui
