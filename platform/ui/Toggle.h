#pragma once
// An on/off widget: a click flips isOn (a group may keep it on); the checkmark graphic shows
// while on; onValueChanged reports every change.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Behaviour<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& o);

  bool isOn() const { return isOn_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // Shown while on.
  Graphic* graphic() const { return graphic_.get(); }
  void set_graphic(Graphic* g);
  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* g);

  Event<bool> onValueChanged;
  void OnPointerClick(PointerEventData& e) override;

  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  Weak<Graphic> graphic_;
  Weak<ToggleGroup> group_;
};

}  // namespace platform::ui
