/*
 * Keeps a list of weak toggle references and switches the others off when one goes on. Toggles
 * register themselves and call back here from their own setters.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform::ui {

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (const auto& w : toggles_)
    if (w.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [&](const Weak<Toggle>& w) { return !w.get() || w.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  // Iterates over a copy, because a callback may register or unregister toggles and so change the
  // list.
  for (const auto& w : std::vector<Weak<Toggle>>(toggles_)) {
    Toggle* t = w.get();
    if (!t || t == on || !t->isOn()) continue;
    // Written directly, bypassing Set and its check for the last toggle on.
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const auto& w : toggles_)
    if (w.get() && w->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& w : toggles_)
    if (Toggle* t = w.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allow = allowSwitchOff_;
  // Lifted for the loop, since a strict group would otherwise refuse to switch off its last
  // toggle.
  allowSwitchOff_ = true;
  for (const auto& w : std::vector<Weak<Toggle>>(toggles_))
    if (Toggle* t = w.get()) sendCallback ? t->set_isOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff_ = allow;
}

}  // namespace platform::ui
