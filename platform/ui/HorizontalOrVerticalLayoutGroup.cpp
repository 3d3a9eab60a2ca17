/*
 * Lays children out one after another along the main axis and aligns each on the other. ChildSizes
 * gives one child's minimum, preferred and flexible size, Totals combines them for the group, and
 * ArrangeAlong turns both into positions.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   Axis axis) const {
  Sizes s;
  if (!Controls(axis)) {
    s.min = s.preferred = axis == Axis::Horizontal ? child.sizeDelta().x : child.sizeDelta().y;
  } else {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // An expanding axis gives each child a share of at least 1, so spare space is split even among
  // children that ask for none.
  if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(Axis axis) const {
  const float pad = Padding(axis);
  Sizes t{pad, pad, 0};
  const auto& children = Children();
  const bool main = MainAxis(axis);
  for (size_t i = 0; i < children.size(); ++i) {
    const Sizes c = ChildSizes(*children[i], axis);
    // Along the main axis sizes add up, with a gap before each child but the first: total padding
    // 10, children 50 and 30 and spacing 5 give 95. Across it the largest child decides.
    if (main) {
      const float gap = i > 0 ? spacing_ : 0;
      t.min += c.min + gap;
      t.preferred += c.preferred + gap;
      t.flexible += c.flexible;
    } else {
      t.min = std::max(t.min, c.min + pad);
      t.preferred = std::max(t.preferred, c.preferred + pad);
      t.flexible = std::max(t.flexible, c.flexible);
    }
  }
  t.preferred = std::max(t.preferred, t.min);
  return t;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  // Widths first: a wrapped label's preferred height depends on its width.
  ArrangeAlong(Axis::Horizontal);
  ArrangeAlong(Axis::Vertical);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(Axis axis) {
  const auto& children = ChildrenCopy();  // size queries below reuse the other buffer
  const float size = Size(axis);
  const float alignment = AlignmentOn(axis);
  if (!MainAxis(axis)) {
    const float inner = size - Padding(axis);
    for (RectTransform* child : children) {
      const Sizes c = ChildSizes(*child, axis);
      // With size 200 and padding 20, a child preferring 100 gets 100, or 180 when it is flexible.
      const float required = std::clamp(inner, c.min, c.flexible > 0 ? size : c.preferred);
      const float start = StartOffset(axis, required);
      if (Controls(axis)) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float own = axis == Axis::Horizontal ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }
  const Sizes total = Totals(axis);
  float pos = axis == Axis::Horizontal ? padding().left : padding().top;
  float flexMultiplier = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    // The total includes padding, which is taken off so that StartOffset gets the bare content
    // size.
    if (total.flexible == 0) pos = StartOffset(axis, total.preferred - Padding(axis));
    else flexMultiplier = surplus / total.flexible;
  }
  float minMaxLerp = 0;
  // Short of the preferred total, each child gives way by the same fraction: minimum 100,
  // preferred 200 and size 150 give 0.5, halfway between the two. Equal totals are left out, as
  // they would divide by zero.
  if (total.min != total.preferred) minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
  const int n = static_cast<int>(children.size());
  for (int k = 0; k < n; ++k) {
    RectTransform* child = children[reverse_ ? n - 1 - k : k];
    const Sizes c = ChildSizes(*child, axis);
    const float childSize = Lerp(c.min, c.preferred, minMaxLerp) + c.flexible * flexMultiplier;
    if (Controls(axis)) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // An uncontrolled child keeps its size and is aligned inside its slot: slot 100, own size 60
      // and alignment 0.5 shift it by 20.
      const float own = axis == Axis::Horizontal ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace platform::ui
