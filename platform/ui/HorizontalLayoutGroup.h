#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

// Children in a row, left to right.
class HorizontalLayoutGroup : public Behaviour<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {};

}  // namespace platform::ui
