/*
 * Numbers the popup kinds by which the manager finds popups.
 */
#pragma once

namespace brisora {

enum class PopUpType { WORLD_WORNING = 0, TOAST = 1, WORNING = 2, NON_NETWORK_WORNING = 3, YES_OR_NO = 4 };

const char* PopUpTypeName(PopUpType t);

}  // namespace brisora
