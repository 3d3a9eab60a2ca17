#pragma once
// Sizes its object to the size its content asks for (a layout group's or a label's), per axis.

#include "platform/core/Behaviour.h"

namespace platform::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour<ContentSizeFitter> {
 public:
  FitMode horizontalFit() const { return horizontal_; }
  void set_horizontalFit(FitMode m) { horizontal_ = m; }
  FitMode verticalFit() const { return vertical_; }
  void set_verticalFit(FitMode m) { vertical_ = m; }

  // Applies the fit now (layout calls it before the object's rect is used).
  void Fit();

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace platform::ui
