#pragma once
// The way a seat faces.

namespace brisora {

enum class ChairDirection { FRONT = 0, R_SIDE = 1, L_SIDE = 2 };

}  // namespace brisora
