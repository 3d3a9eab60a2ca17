#pragma once
// The facing of a world avatar: front view, side view facing left, side view mirrored (right).

namespace brisora {

enum class WorldCharacterDirection { F = 0, L_S = 1, R_S = 2 };

}  // namespace brisora
