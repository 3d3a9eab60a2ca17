/*
 * Keeps a rectangle, its anchored position and the object's transform in step, with Refresh as the
 * one place where they meet. Reading the rect refreshes the ancestors first, so a change higher up
 * arrives when the child is next read. Setters refresh, store the value and call Touch. The first
 * refresh takes in any outside move of the transform while the old reference point still holds.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ComponentKinds.h"

namespace platform::ui {

namespace {

float& At(Vector2& v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }

}  // namespace

void RectTransform::set_anchorMin(Vector2 v) {
  // Without this, a pending move of the transform would be measured from the reference point of
  // the new anchors, giving a wrong anchored position.
  Refresh();
  anchorMin_ = v;
  Touch();
}

void RectTransform::set_anchorMax(Vector2 v) {
  Refresh();
  anchorMax_ = v;
  Touch();
}

void RectTransform::set_pivot(Vector2 v) {
  Refresh();
  pivot_ = v;
  Touch();
}

void RectTransform::set_sizeDelta(Vector2 v) {
  Refresh();
  sizeDelta_ = v;
  Touch();
}

Vector2 RectTransform::anchoredPosition() const {
  Refresh();
  return anchoredPosition_;
}

void RectTransform::set_anchoredPosition(Vector2 v) {
  // A pending outside move must be taken in before the store; otherwise the refresh in Touch would
  // overwrite the new value with it.
  Refresh();
  anchoredPosition_ = v;
  Touch();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size delta
// 100 and position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, so
// the other corner stays at 50.
void RectTransform::set_offsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  set_sizeDelta(sizeDelta_ - offset);
  set_anchoredPosition(anchoredPosition_ + Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

// The mirror case: growth is shared out by the pivot so that the lower-left corner stays. From 50
// to 70 with pivot 0.5, size delta 100 becomes 120 and position 0 becomes 10.
void RectTransform::set_offsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  set_sizeDelta(sizeDelta_ + offset);
  set_anchoredPosition(anchoredPosition_ + Vector2{offset.x * pivot_.x, offset.y * pivot_.y});
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject()->parent();
  // The lookup is repeated after reparenting, and also while no parent rect is known, so one added
  // to the parent later is still found.
  if (!parentLooked_ || p != parentObject_ || !parent_.get()) {
    parentObject_ = p;
    parentLooked_ = true;
    parent_.Reset(p ? ComponentKinds::Find<RectTransform>(*p, ComponentKinds::kRectTransform) : nullptr);
  }
  return parent_.get();
}

void RectTransform::Refresh() const {
  const RectTransform* parent = parentRect();
  // Without a parent rect the anchors all fall on the origin and the size is just the size delta.
  const Rect pr = parent ? parent->rect() : Rect{};
  if (dirty_ || !(pr == parentSeen_)) {
    const Vector2 a0{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    const Vector2 a1{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    // The size delta adds to the span between the anchors: a parent 200 wide with anchors 0 and 1
    // and a delta of -20 gives 180.
    const Vector2 size = a1 - a0 + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    reference_ = {a0.x + (a1.x - a0.x) * pivot_.x, a0.y + (a1.y - a0.y) * pivot_.y};
    parentSeen_ = pr;
    dirty_ = false;
  }
  Transform& t = const_cast<RectTransform*>(this)->transform();
  const Vector3 lp = t.localPosition();
  // Someone moved the transform (a tween, SetParent): the anchored position follows it.
  if (wrote_ && (lp.x != written_.x || lp.y != written_.y)) anchoredPosition_ = Vector2{lp.x, lp.y} - reference_;
  const Vector2 want = reference_ + anchoredPosition_;
  // Writes only on a difference and keeps z, which the rectangle does not govern.
  if (want.x != lp.x || want.y != lp.y) t.set_localPosition({want.x, want.y, lp.z});
  written_ = want;
  wrote_ = true;
}

Rect RectTransform::rect() const {
  Refresh();
  return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* parent = parentRect();
  const Rect pr = parent ? parent->rect() : Rect{};
  const float parentSize = axis == Axis::Horizontal ? pr.width : pr.height;
  Vector2 sd = sizeDelta_;
  // Takes off what the anchors already span: for size 150 in a parent 200 wide with anchors 0 and
  // 0.5, the delta is 150 - 100 = 50. A later change of the parent's width changes the size again.
  At(sd, axis) = size - parentSize * (At(anchorMax_, axis) - At(anchorMin_, axis));
  set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
  const bool end = edge == Edge::Right || edge == Edge::Top;
  const float anchor = end ? 1.0f : 0.0f;
  // The fields are written directly below, so one refresh before and one Touch after serve all
  // four.
  Refresh();
  At(anchorMin_, axis) = anchor;
  At(anchorMax_, axis) = anchor;
  At(sizeDelta_, axis) = size;
  const float p = At(pivot_, axis);
  // The distance runs from the edge to the pivot, negative from the right or top: inset 10, size
  // 40 and pivot 0.5 give -30 there and 30 from the left or bottom.
  At(anchoredPosition_, axis) = end ? -inset - size * (1 - p) : inset + size * p;
  Touch();
}

void RectTransform::Stretch() {
  // Takes in a pending transform move now, so that Touch does not bring it back over the zero
  // position.
  Refresh();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
  Touch();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  // Must come before the matrix is read, because the refresh may still move this transform and its
  // ancestors.
  const Rect r = rect();
  const Matrix4 m = transform().localToWorldMatrix();
  out[0] = m.MultiplyPoint({r.x, r.y, 0});
  out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
  out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::worldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  // Bounds all four corners, since under rotation any of them can be the outermost; a rotated
  // rectangle therefore gets a larger box than its own size.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform::ui
