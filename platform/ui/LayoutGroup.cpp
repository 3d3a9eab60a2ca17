/*
 * Supplies the shared steps from which a concrete group builds its Arrange: gather the children,
 * work out where aligned content starts, then write each child's place. Positions are measured
 * from the left or top edge and turned into anchors, size delta and anchored position only when a
 * child is written.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

// Refills the one buffer on each call, so a reference from an earlier call shows the new contents.
const std::vector<RectTransform*>& LayoutGroup::Children() const {
  children_.clear();
  for (const auto& child : gameObject()->children()) {
    auto* rt = child->GetComponent<RectTransform>();
    if (rt && LayoutUtility::TakesPart(*rt)) children_.push_back(rt);
  }
  return children_;
}

const std::vector<RectTransform*>& LayoutGroup::ChildrenCopy() const {
  const auto& c = Children();
  copy_.assign(c.begin(), c.end());
  return copy_;
}

float LayoutGroup::AlignmentOn(Axis axis) const {
  // The anchors count row by row in threes: value 5 gives 5 % 3 = 2, so 1.0 (right), and 5 / 3 =
  // 1, so 0.5 (middle).
  const int a = static_cast<int>(alignment_);
  return axis == Axis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::Size(Axis axis) const {
  const Rect r = rect().rect();
  return axis == Axis::Horizontal ? r.width : r.height;
}

float LayoutGroup::StartOffset(Axis axis, float requiredWithoutPadding) const {
  // With width 100, padding 10 + 10 and content 60, the surplus is 20; centred content starts at
  // 10 + 20 * 0.5 = 20. Content that is too large makes the surplus negative, and any alignment
  // but left or top then moves the start back past the padding.
  const float surplus = Size(axis) - (requiredWithoutPadding + Padding(axis));
  const float start = axis == Axis::Horizontal ? padding_.left : padding_.top;
  return start + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
  const bool h = axis == Axis::Horizontal;
  Vector2 amin = child.anchorMin(), amax = child.anchorMax(), sd = child.sizeDelta();
  Vector2 ap = child.anchoredPosition();
  const Vector2 pivot = child.pivot();
  if (h) {
    amin.x = amax.x = 0;
    sd.x = size;
    ap.x = pos + size * pivot.x;
  } else {
    amin.y = amax.y = 1;
    sd.y = size;
    // Y grows upwards from the top anchor, hence the signs: pos 10, size 40 and pivot 0.5 give -10
    // - 20 = -30.
    ap.y = -pos - size * (1 - pivot.y);
  }
  // Each setter recomputes the child's rect, so values that already match are not written again.
  if (!(child.anchorMin() == amin)) child.set_anchorMin(amin);
  if (!(child.anchorMax() == amax)) child.set_anchorMax(amax);
  if (!(child.sizeDelta() == sd)) child.set_sizeDelta(sd);
  if (!(child.anchoredPosition() == ap)) child.set_anchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
  SetChildAlongAxis(child, axis, pos, axis == Axis::Horizontal ? child.sizeDelta().x : child.sizeDelta().y);
}

}  // namespace platform::ui
