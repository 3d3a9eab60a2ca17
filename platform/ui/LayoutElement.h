/*
 * Stores plain numbers that layout queries read through ILayoutElement, next to whatever other
 * layout components the object carries. The setters only store, so a new value counts from the
 * next query on.
 */
#pragma once
// Overrides the sizes layout groups see for its object (negative = not set).

#include "platform/core/Behaviour.h"
#include "platform/ui/ILayoutElement.h"

namespace platform::ui {

class LayoutElement : public Behaviour<LayoutElement>, public ILayoutElement {
 public:
  float minWidth() const override { return minWidth_; }
  void set_minWidth(float v) { minWidth_ = v; }
  float minHeight() const override { return minHeight_; }
  void set_minHeight(float v) { minHeight_ = v; }
  float preferredWidth() const override { return preferredWidth_; }
  void set_preferredWidth(float v) { preferredWidth_ = v; }
  float preferredHeight() const override { return preferredHeight_; }
  void set_preferredHeight(float v) { preferredHeight_ = v; }
  float flexibleWidth() const override { return flexibleWidth_; }
  void set_flexibleWidth(float v) { flexibleWidth_ = v; }
  float flexibleHeight() const override { return flexibleHeight_; }
  void set_flexibleHeight(float v) { flexibleHeight_ = v; }
  bool ignoreLayout() const override { return ignoreLayout_; }
  void set_ignoreLayout(bool v) { ignoreLayout_ = v; }
  int layoutPriority() const override { return priority_; }
  void set_layoutPriority(int p) { priority_ = p; }

 private:
  // At -1 LayoutUtility skips the value and lets the object's other components answer. Zero is
  // different: it counts as a set size and can win.
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  bool ignoreLayout_ = false;
  // Among set values the highest priority wins even when its size is smaller; equal priorities
  // give the larger size.
  int priority_ = 1;
};

}  // namespace platform::ui
