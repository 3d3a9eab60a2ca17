/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle rects. Pointer
 * input becomes a fraction of the area's length, then a value, and ends in Set, which limits it,
 * stores it, redraws and raises the event. Direction matters only at the two ends of that path, in
 * DragTo and UpdateVisuals; the stored value does not depend on it.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

Slider::Slider(const Slider& o)
    : Behaviour(o), min_(o.min_), max_(o.max_), value_(o.value_), whole_(o.whole_), direction_(o.direction_),
      fill_(o.fill_), handle_(o.handle_) {}

void Slider::set_minValue(float v) {
  min_ = v;
  Set(value_, true);
  // Needed even after Set, which returns early when the value itself is unchanged. With value 5,
  // moving the minimum from 0 to 4 in a range up to 10 shifts the fraction from 0.5 to about 0.17.
  UpdateVisuals();
}

void Slider::set_maxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool w) {
  whole_ = w;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_direction(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::set_fillRect(RectTransform* r) {
  fill_.Reset(r);
  UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* r) {
  handle_.Reset(r);
  UpdateVisuals();
}

float Slider::Clamped(float v) const {
  // std::clamp requires its low bound not to exceed the high one, so the limits are sorted first;
  // a minimum above the maximum is thus allowed.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

// Equal limits would divide by zero. An inverted range works: from 10 to 0, a value of 7.5 gives
// -2.5 / -10 = 0.25.
float Slider::normalizedValue() const { return min_ == max_ ? 0.0f : Clamp01((value_ - min_) / (max_ - min_)); }

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // An unchanged value raises no event, which also ends the recursion when a listener sets the
  // same value again.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = vertical() ? 1 : 0;
  // Changes one axis of a copy, so the anchors across the slider's direction keep their values.
  auto setAxis = [&](Vector2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* f = fill_.get()) {
    Vector2 amin = f->anchorMin(), amax = f->anchorMax();
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    amin = setAxis(amin, reversed() ? 1 - n : 0);
    amax = setAxis(amax, reversed() ? 1 : n);
    f->set_anchorMin(amin);
    f->set_anchorMax(amax);
  }
  if (RectTransform* h = handle_.get()) {
    const float at = reversed() ? 1 - n : n;
    h->set_anchorMin(setAxis(h->anchorMin(), at));
    h->set_anchorMax(setAxis(h->anchorMax(), at));
  }
}

void Slider::DragTo(Vector2 screenPoint) {
  // The area the handle (or fill) moves in.
  RectTransform* area = handle_ ? handle_->parentRect() : fill_ ? fill_->parentRect() : nullptr;
  if (!area) area = gameObject()->GetOrAddComponent<RectTransform>();
  const Vector3 local = area->transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  const Rect r = area->rect();
  // An area without length gives 0 instead of a division by zero. With r.x = -50, width 200 and
  // local.x = 0, the fraction is 50 / 200 = 0.25.
  float n = vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  n = Clamp01(n);
  // Undoes the mirroring of UpdateVisuals, so the handle lands under the pointer in reversed
  // directions as well.
  set_normalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) DragTo(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) DragTo(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  // The copy constructor takes over the source's rects, so until this runs a copy refers to those.
  fill_.Reset(map.Map(fill_.get()));
  handle_.Reset(map.Map(handle_.get()));
}

}  // namespace platform::ui
