/*
 * Reads stored text first in the exact form Write produces, then by the general parse, and takes
 * Now from M_TimeManager.
 */
#include "tower/core/records/TowerDate.h"

#include "tower/core/managers/M_TimeManager.h"

namespace brisora {

TowerDate::DateTime TowerDate::Read(std::string_view text) {
  if (auto t = DateTime::TryParseExact(text, "G")) return *t;
  if (auto t = DateTime::TryParse(text)) return *t;
  return DateTime::MinValue;
}

TowerDate::DateTime TowerDate::Now() { return M_TimeManager::Now(); }

}  // namespace brisora
