/*
 * Passes the scale straight to platform::Time, without clamping it here.
 */
#include "app/display/TimeScaleSetter.h"

#include "platform/core/Time.h"

namespace brisora {

void TimeScaleSetter::SetTimeScale_S(float scale) { platform::Time::SetTimeScale(scale); }

}  // namespace brisora
