#pragma once
// Checks a tower record read from outside (another player's document) before it is built: every
// room on a side 0..3 of its own floor, with a known wall type, no side twice. The reader itself
// refuses floor numbers outside the array and gaps (an empty tower comes back).

#include <string>

#include "tower/core/records/TowerData.h"

namespace brisora {

class TowerRecordCheck {
 public:
  // Empty when the record can be built; else why not (also logged).
  static std::string Refusal(const TowerData& tower);
};

}  // namespace brisora
