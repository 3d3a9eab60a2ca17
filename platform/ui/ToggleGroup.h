#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::ui {

class Toggle;

class ToggleGroup : public Behaviour<ToggleGroup> {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void set_allowSwitchOff(bool a) { allowSwitchOff_ = a; }

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns the others off when `t` turns on.
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  std::vector<Weak<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace platform::ui
