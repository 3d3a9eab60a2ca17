#pragma once
// A corner, edge midpoint or centre of a rectangle (label alignment, layout child alignment).

namespace platform::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace platform::ui
