#pragma once
// Clips drawing and hits of everything below its object to its rect.

#include "platform/core/Behaviour.h"

namespace platform::ui {

class RectMask2D : public Behaviour<RectMask2D> {};

}  // namespace platform::ui
