/*
 * Toggles the dot's object; IsShown reads its own flag, whatever its parents' state.
 */
#include "world/friends/RedDot.h"

#include "platform/core/GameObject.h"

namespace brisora {

void RedDot::ActiveRedDot(bool _b) { gameObject()->SetActive(_b); }

bool RedDot::IsShown() const { return gameObject()->activeSelf(); }

}  // namespace brisora
