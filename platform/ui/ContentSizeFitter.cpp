/*
 * Resizes the object's rect to its minimum or preferred size, axis by axis, and leaves
 * unconstrained axes alone.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

void ContentSizeFitter::Fit() {
  auto* rt = gameObject()->GetOrAddComponent<RectTransform>();
  auto fit = [&](FitMode mode, Axis axis) {
    if (mode == FitMode::Unconstrained) return;
    const float want = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    // Read anew for each axis, so the second pass sees what the first one set.
    const Vector2 size = rt->size();
    const float have = axis == Axis::Horizontal ? size.x : size.y;
    // Differences up to 0.0001 are ignored, so rounding does not trigger another resize.
    if (std::fabs(have - want) > 1e-4f) rt->SetSizeWithCurrentAnchors(axis, want);
  };
  // Width first: a wrapped label's preferred height depends on it.
  fit(horizontal_, Axis::Horizontal);
  fit(vertical_, Axis::Vertical);
}

}  // namespace platform::ui
