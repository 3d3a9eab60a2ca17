/*
 * Declares a component that takes pointer events through its handler interfaces and also runs in
 * LateUpdate. The handlers and the frame update work on shared state: the velocity, the dragging
 * flag and the remembered pointer and content positions. Content and viewport are held by weak
 * reference, so the view owns neither. The option setters just store their value; they neither
 * move the content nor raise onValueChanged themselves. Scroll position is read and written one
 * axis at a time, with 0 for x and 1 for y.
 */
#pragma once
// A scroll view: drags (and the wheel) move the content inside the viewport, with inertia and
// clamping at the edges. normalizedPosition is (0, 0) at the bottom-left end, (1, 1) at the
// top-right (a vertical list starts at 1, its top).

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class ScrollRect : public Behaviour<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& o);

  RectTransform* content() const { return content_.get(); }
  // Swaps the reference and nothing else: velocity_ and the remembered positions keep the values
  // they had for the earlier content.
  void set_content(RectTransform* c) { content_.Reset(c); }
  // The visible area (this object's rect when unset).
  RectTransform* viewport() const;
  void set_viewport(RectTransform* v) { viewport_.Reset(v); }
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool h) { horizontal_ = h; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movement_; }
  void set_movementType(MovementType m) { movement_ = m; }
  bool inertia() const { return inertia_; }
  void set_inertia(bool i) { inertia_ = i; }
  float decelerationRate() const { return deceleration_; }
  // Stored as given, without a range check.
  void set_decelerationRate(float d) { deceleration_ = d; }
  float scrollSensitivity() const { return sensitivity_; }
  void set_scrollSensitivity(float s) { sensitivity_ = s; }
  Vector2 velocity() const { return velocity_; }
  // Stored as given, without regard to the horizontal and vertical switches or the movement type.
  void set_velocity(Vector2 v) { velocity_ = v; }
  // Clears the velocity but leaves dragging_ and the content's position alone, so a drag in
  // progress is not ended by this call.
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return Normalized(0); }
  void set_horizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  float verticalNormalizedPosition() const { return Normalized(1); }
  void set_verticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  Event<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  struct Bounds {
    Vector2 min, max;
    // Needs min to be the lower corner: min (10, 20) and max (110, 70) give (100, 50), while
    // swapped corners would give negative sizes.
    Vector2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vector2 PointerInViewport(Vector2 screen) const;
  float Normalized(int axis) const;
  void SetNormalized(float value, int axis);
  // How far the content must move to cover the view again.
  Vector2 EdgeOffset(Vector2 delta) const;
  void MoveContent(Vector2 anchored);
  void NotifyIfMoved();

  Weak<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float elasticity_ = 0.1f;
  float sensitivity_ = 1;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_, previousPosition_;
  bool havePrevious_ = false;
  // Starts outside the (0, 0) to (1, 1) range, so it equals no in-range position at first.
  Vector2 lastNotified_{-1, -1};
};

}  // namespace platform::ui
