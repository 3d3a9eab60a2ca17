#pragma once
// The state of a world avatar: activities set it; movement, idle animation and hearts obey it.

namespace brisora {

enum class WorldCharState { NORMAL = 0, SITDOWN = 1, DANCE = 2 };

}  // namespace brisora
