/*
 * Answers size queries by asking the ILayoutElement components of one object and merging their
 * answers by priority. Disabled components have no say, neither in sizes nor in whether the object
 * takes part in layout. Nothing is cached, so each call reads the components afresh.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutElement.h"

namespace platform::ui {

namespace {

// Returns the value of the highest priority, or the largest among equals: 50 at priority 1 beats
// 200 at priority 0. The result is 0 when no component sets a value.
template <class Get>
float Query(const RectTransform& rt, Get&& get) {
  float result = 0;
  int best = -1000000;
  for (const auto& c : rt.gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || !c->isActiveAndEnabled()) continue;
    const float v = get(*e);
    // This test must come before the priority is compared; otherwise an unset value of high
    // priority would block a set one below it.
    if (v < 0) continue;
    const int p = e->layoutPriority();
    if (p > best) {
      best = p;
      result = v;
    } else if (p == best) {
      result = std::max(result, v);
    }
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, Axis axis) {
  return axis == Axis::Horizontal ? Query(rt, [](const ILayoutElement& e) { return e.minWidth(); })
                                  : Query(rt, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, Axis axis) {
  const float pref = axis == Axis::Horizontal ? Query(rt, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                              : Query(rt, [](const ILayoutElement& e) { return e.preferredHeight(); });
  // The minimum is merged on its own, so it may come from another component than the preferred
  // size: preferred 50 with minimum 80 gives 80.
  return std::max(pref, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, Axis axis) {
  return axis == Axis::Horizontal ? Query(rt, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                                  : Query(rt, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::TakesPart(const RectTransform& rt) {
  if (!rt.gameObject()->activeInHierarchy()) return false;
  for (const auto& c : rt.gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    // One enabled component asking to be ignored is enough, whatever its priority.
    if (e && c->isActiveAndEnabled() && e->ignoreLayout()) return false;
  }
  return true;
}

}  // namespace platform::ui
