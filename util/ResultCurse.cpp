/*
 * Empties the record so that the next check can refill it.
 */
#include "util/ResultCurse.h"

namespace brisora {

void ResultCurse::Init() {
  have = false;
  resultStr.clear();
}

}  // namespace brisora
