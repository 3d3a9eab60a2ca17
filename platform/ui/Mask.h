#pragma once
// Clips everything below its object to its rect (the rect of its graphic); the graphic itself is
// drawn only when showMaskGraphic is set.

#include "platform/core/Behaviour.h"

namespace platform::ui {

class Mask : public Behaviour<Mask> {
 public:
  bool showMaskGraphic() const { return show_; }
  void set_showMaskGraphic(bool s) { show_ = s; }

 private:
  bool show_ = true;
};

}  // namespace platform::ui
