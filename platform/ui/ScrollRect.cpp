/*
 * Moves a content rect behind a viewport by drag, wheel and inertia, and holds it at the edges as
 * the movement type asks. Handlers and LateUpdate work out an anchored position, correct it with
 * EdgeOffset where needed and apply it through MoveContent, which leaves locked axes alone. While
 * dragging, LateUpdate gathers speed into velocity_; afterwards it spends that speed as a glide or
 * springs the content back. Bounds are compared in the viewport's local space, and listeners hear
 * of a changed normalized position through NotifyIfMoved.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Damps a pull past the edge: it keeps its sign and approaches viewSize without reaching it. A
// pull of 100 in a view of 200 shows as about 43.
float RubberDelta(float overStretching, float viewSize) {
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

// Takes settings and references but no drag, speed or notification state. The references still
// point at the original's objects until RemapReferences runs.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Behaviour(o), content_(o.content_), viewport_(o.viewport_), horizontal_(o.horizontal_), vertical_(o.vertical_),
      movement_(o.movement_), inertia_(o.inertia_), deceleration_(o.deceleration_), elasticity_(o.elasticity_),
      sensitivity_(o.sensitivity_) {}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject()->GetOrAddComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = viewport()->rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content_.get();
  // With no content the view stands in for it, so nothing counts as hidden.
  if (!c) return ViewBounds();
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  const Transform& viewTransform = viewport()->transform();
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector3& w : corners) {
    const Vector3 p = viewTransform.InverseTransformPoint(w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  const Bounds view = ViewBounds();
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float diff = At(view.size(), a) - At(b.size(), a);
    // A content 100 high in a view of 300 with pivot y 1 gets all 200 added below, so it rests at
    // the top; pivot 0.5 would centre it.
    if (diff > 0) {
      At(b.min, a) -= diff * At(pivot, a);
      At(b.max, a) += diff * (1 - At(pivot, a));
    }
  }
  return b;
}

float ScrollRect::Normalized(int axis) const {
  const Bounds view = ViewBounds(), content = ContentBounds();
  const float hidden = At(content.size(), axis) - At(view.size(), axis);
  // With nothing hidden the division below would be by about zero, so the answer is just one end
  // or the other.
  if (hidden <= 0.001f) return At(view.min, axis) > At(content.min, axis) + 0.001f ? 1.0f : 0.0f;
  // 0 is the left or bottom end, 1 the right or top. Content of 500 in a view of 200 hides 300;
  // starting 150 below the view it gives 0.5.
  return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Bounds view = ViewBounds(), content = ContentBounds();
  const float hidden = At(content.size(), axis) - At(view.size(), axis);
  // The reverse of Normalized. The value is not clamped, so numbers outside 0 to 1 place the
  // content past an edge.
  const float wantMin = At(view.min, axis) - value * hidden;
  Vector2 ap = c->anchoredPosition();
  const float move = wantMin - At(content.min, axis);
  if (std::fabs(move) < 0.0001f) return;
  At(ap, axis) += move;
  c->set_anchoredPosition(ap);
  velocity_ = {};
  NotifyIfMoved();
}

// Each axis notifies on its own, so listeners can be called twice, the first time with only x
// changed.
void ScrollRect::set_normalizedPosition(Vector2 p) {
  SetNormalized(p.x, 0);
  SetNormalized(p.y, 1);
}

// Returns what must be added to bring the content back to the edge after a move by delta. With a
// view from 0 to 200 and content from -300 to 200, a move of 350 leaves it starting at 50, so the
// result is -50. Locked axes give 0.
Vector2 ScrollRect::EdgeOffset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  Bounds content = ContentBounds();
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal_) || (a == 1 && !vertical_)) continue;
    At(content.min, a) += At(delta, a);
    At(content.max, a) += At(delta, a);
    const float maxOffset = At(view.max, a) - At(content.max, a);
    const float minOffset = At(view.min, a) - At(content.min, a);
    if (minOffset < -0.001f) At(offset, a) = minOffset;
    else if (maxOffset > 0.001f) At(offset, a) = maxOffset;
  }
  return offset;
}

Vector2 ScrollRect::PointerInViewport(Vector2 screen) const {
  const Vector3 p = viewport()->transform().InverseTransformPoint({screen.x, screen.y, 0});
  return {p.x, p.y};
}

void ScrollRect::MoveContent(Vector2 anchored) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vector2 ap = c->anchoredPosition();
  if (horizontal_) ap.x = anchored.x;
  if (vertical_) ap.y = anchored.y;
  if (!(ap == c->anchoredPosition())) c->set_anchoredPosition(ap);
}

// Stops a running glide before a drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content_ || !isActiveAndEnabled()) return;
  pointerStart_ = PointerInViewport(e.position);
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content_) return;
  // Measured from where the drag started, not from the last event, so rounding and edge
  // corrections do not add up.
  Vector2 target = contentStart_ + (PointerInViewport(e.position) - pointerStart_);
  const Vector2 offset = EdgeOffset(target - content_->anchoredPosition());
  target += offset;
  if (movement_ == MovementType::Elastic) {
    const Bounds view = ViewBounds();
    for (int a = 0; a < 2; ++a)
      if (At(offset, a) != 0) At(target, a) -= RubberDelta(At(offset, a), At(view.size(), a));
  }
  MoveContent(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content_ || !isActiveAndEnabled()) return;
  Vector2 d{e.scrollDelta.x, -e.scrollDelta.y};
  if (vertical_ && !horizontal_) d = {0, -e.scrollDelta.y};
  // A list that scrolls only sideways follows the ordinary vertical wheel.
  if (horizontal_ && !vertical_) d = {-e.scrollDelta.y, 0};
  Vector2 target = content_->anchoredPosition() + d * (sensitivity_ * 50);
  // Elastic content may pass the edge here, and LateUpdate then springs it back.
  if (movement_ == MovementType::Clamped) target += EdgeOffset(target - content_->anchoredPosition());
  MoveContent(target);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  const float dt = static_cast<float>(app().clock().unscaledDeltaUs()) / 1e6f;
  Vector2 pos = c->anchoredPosition();
  if (!dragging_ && dt > 0) {
    const Vector2 offset = EdgeOffset({});
    for (int a = 0; a < 2; ++a) {
      float& v = At(velocity_, a);
      if (movement_ == MovementType::Elastic && At(offset, a) != 0) {
        // Spring back over about elasticity_ seconds.
        const float k = std::min(1.0f, dt / std::max(elasticity_, 1e-3f));
        At(pos, a) += At(offset, a) * k;
        v = 0;
      } else if (inertia_) {
        // deceleration_ is the share of speed left after one second; the power makes the glide
        // slow alike at different frame rates.
        v *= std::pow(deceleration_, dt);
        if (std::fabs(v) < 1) v = 0;
        At(pos, a) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      // EdgeOffset measures the content where it stands, so it has to be moved before the
      // overshoot can be read.
      MoveContent(pos);
      pos += EdgeOffset({});
    }
    MoveContent(pos);
  }
  if (dragging_ && inertia_ && havePrevious_ && dt > 0) {
    const Vector2 v = (c->anchoredPosition() - previousPosition_) / dt;
    // Blends in the new speed by dt * 10, a fifth at 0.02 s, so one uneven frame does not decide
    // the glide after release.
    velocity_ = Vector2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
  }
  // Stored while not dragging too, so the first frame of a drag measures only its own movement.
  previousPosition_ = c->anchoredPosition();
  havePrevious_ = true;
  // Also catches moves made from outside, such as a list setting the content's position directly.
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  const Vector2 n = normalizedPosition();
  if (n == lastNotified_) return;
  // Stored before the event, so a handler that causes another check at the same position does not
  // call itself again.
  lastNotified_ = n;
  onValueChanged.Invoke(n);
}

// Points a clone's content and viewport at what the clone map gives for the originals.
void ScrollRect::RemapReferences(const CloneMap& map) {
  content_.Reset(map.Map(content_.get()));
  viewport_.Reset(map.Map(viewport_.get()));
}

}  // namespace platform::ui
