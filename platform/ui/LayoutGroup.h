#pragma once
// Base of the layout groups: padding and child alignment; arranges its active children (anchored
// to its top-left corner) when the UI is laid out, and reports the size it wants.

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace platform::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement {
 public:
  const RectOffset& padding() const { return padding_; }
  void set_padding(RectOffset p) { padding_ = p; }
  TextAnchor childAlignment() const { return alignment_; }
  void set_childAlignment(TextAnchor a) { alignment_ = a; }

  // Positions (and, where the group controls them, sizes) the children in the group's rect.
  virtual void Arrange() = 0;

 protected:
  RectTransform& rect() const { return *gameObject()->GetOrAddComponent<RectTransform>(); }
  // The children taking part, in sibling order (reuses a member buffer, which size queries of
  // the group also use: take a copy with ChildrenCopy before calling them in a loop).
  const std::vector<RectTransform*>& Children() const;
  const std::vector<RectTransform*>& ChildrenCopy() const;
  float AlignmentOn(Axis axis) const;
  // Offset from the start edge (left, or top) that aligns `required` units of content.
  float StartOffset(Axis axis, float requiredWithoutPadding) const;
  // Anchors the child to the top-left and places it `pos` from the start edge, sized `size`.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);
  float Padding(Axis axis) const { return axis == Axis::Horizontal ? padding_.horizontal() : padding_.vertical(); }
  float Size(Axis axis) const;

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  mutable std::vector<RectTransform*> children_, copy_;
};

}  // namespace platform::ui
