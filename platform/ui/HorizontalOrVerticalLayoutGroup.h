#pragma once
// Lays children in a row or a column with spacing. With "control child size" a child gets its
// preferred size (plus a share of the free space when it is flexible); otherwise it keeps its
// own size. "Force expand" makes every child flexible, spreading them over the free space.

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float s) { spacing_ = s; }
  bool childForceExpandWidth() const { return expandW_; }
  void set_childForceExpandWidth(bool b) { expandW_ = b; }
  bool childForceExpandHeight() const { return expandH_; }
  void set_childForceExpandHeight(bool b) { expandH_ = b; }
  bool childControlWidth() const { return controlW_; }
  void set_childControlWidth(bool b) { controlW_ = b; }
  bool childControlHeight() const { return controlH_; }
  void set_childControlHeight(bool b) { controlH_ = b; }
  bool reverseArrangement() const { return reverse_; }
  void set_reverseArrangement(bool b) { reverse_ = b; }

  void Arrange() override;
  float minWidth() const override { return Totals(Axis::Horizontal).min; }
  float preferredWidth() const override { return Totals(Axis::Horizontal).preferred; }
  float flexibleWidth() const override { return Totals(Axis::Horizontal).flexible; }
  float minHeight() const override { return Totals(Axis::Vertical).min; }
  float preferredHeight() const override { return Totals(Axis::Vertical).preferred; }
  float flexibleHeight() const override { return Totals(Axis::Vertical).flexible; }

 protected:
  void SetVertical(bool v) { vertical_ = v; }

 private:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  Sizes ChildSizes(const RectTransform& child, Axis axis) const;
  Sizes Totals(Axis axis) const;
  bool Controls(Axis a) const { return a == Axis::Horizontal ? controlW_ : controlH_; }
  bool Expands(Axis a) const { return a == Axis::Horizontal ? expandW_ : expandH_; }
  bool MainAxis(Axis a) const { return (a == Axis::Vertical) == vertical_; }
  void ArrangeAlong(Axis axis);

  bool vertical_ = false;
  float spacing_ = 0;
  bool expandW_ = true, expandH_ = true, controlW_ = false, controlH_ = false, reverse_ = false;
};

}  // namespace platform::ui
