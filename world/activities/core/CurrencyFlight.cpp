/*
 * Passes a flight request to the current App's installed effect, ignoring zero or negative icon
 * counts.
 */
#include "world/activities/core/CurrencyFlight.h"

namespace brisora {

void CurrencyFlight::Fly(bool crystal, int icons, int each, platform::Vector2 from) {
  CurrencyFlight& self = Of(platform::App::Current());
  if (self.fly_ && icons > 0) self.fly_(crystal, icons, each, from);
}

}  // namespace brisora
