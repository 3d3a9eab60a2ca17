#pragma once
// The sizes an object asks for, from its ILayoutElement components.

#include "platform/ui/RectTransform.h"

namespace platform::ui {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rt, Axis axis);
  static float GetPreferredSize(const RectTransform& rt, Axis axis);  // at least the min size
  static float GetFlexibleSize(const RectTransform& rt, Axis axis);
  static float GetPreferredWidth(const RectTransform& rt) { return GetPreferredSize(rt, Axis::Horizontal); }
  static float GetPreferredHeight(const RectTransform& rt) { return GetPreferredSize(rt, Axis::Vertical); }
  // Active and not marked to be ignored by layout groups.
  static bool TakesPart(const RectTransform& rt);
};

}  // namespace platform::ui
