/*
 * Declares a selectable widget whose state is a range, a value and a direction. Both public value
 * setters go through the private Set and differ just in whether onValueChanged is raised. The
 * normalized form is computed from the range on demand, not stored, so it cannot drift from the
 * value. The rects are weak references and may be absent.
 */
#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along its rect; shows
// it by anchoring a fill rect and a handle rect.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Slider : public Behaviour<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& o);

  float minValue() const { return min_; }
  void set_minValue(float v);
  float maxValue() const { return max_; }
  void set_maxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void set_wholeNumbers(bool w);
  float value() const { return value_; }
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  // From 10 to 20, an input of 0.25 gives 12.5. With whole numbers that is stored as 13, so
  // normalizedValue then reads 0.3, not the 0.25 passed in.
  void set_normalizedValue(float n) { set_value(Lerp(min_, max_, Clamp01(n))); }
  Direction direction() const { return direction_; }
  void set_direction(Direction d);
  RectTransform* fillRect() const { return fill_.get(); }
  void set_fillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.get(); }
  void set_handleRect(RectTransform* r);

  // Also raised when a change of limits or of the whole-number option alters the value.
  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnEnable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void DragTo(Vector2 screenPoint);
  // This and reversed() split the direction into an axis and a sense; TopToBottom is both vertical
  // and reversed.
  bool vertical() const { return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  Weak<RectTransform> fill_, handle_;
};

}  // namespace platform::ui
