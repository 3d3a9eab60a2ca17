/*
 * Gives a popup type its enumerator's spelling; a value outside the enum, such as a cast 7, comes
 * out as "TOAST".
 */
#include "app/popup/PopUpType.h"

namespace brisora {

const char* PopUpTypeName(PopUpType t) {
  switch (t) {
    case PopUpType::WORLD_WORNING: return "WORLD_WORNING";
    case PopUpType::TOAST: return "TOAST";
    case PopUpType::WORNING: return "WORNING";
    case PopUpType::NON_NETWORK_WORNING: return "NON_NETWORK_WORNING";
    case PopUpType::YES_OR_NO: return "YES_OR_NO";
  }
  return "TOAST";
}

}  // namespace brisora
