#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() { SetVertical(true); }
};

}  // namespace platform::ui
