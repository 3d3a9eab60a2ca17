/*
 * Answers static time queries from the current App's clock, converting its integer microseconds to
 * seconds on each call and caching nothing.
 */
#include "platform/core/Time.h"

#include "platform/core/App.h"

namespace platform {

namespace {
Clock& C() { return App::Current().clock(); }
// Divides in double and narrows last, so large counts lose precision only once.
float Sec(int64_t us) { return static_cast<float>(static_cast<double>(us) / 1e6); }
}  // namespace

float Time::deltaTime() { return Sec(C().deltaUs()); }
float Time::unscaledDeltaTime() { return Sec(C().unscaledDeltaUs()); }
// Inside a fixed step this reads the fixed clock, while timeAsDouble() and timeUs() read timeUs()
// there too.
float Time::time() { return Sec(C().inFixedStep() ? C().fixedTimeUs() : C().timeUs()); }
double Time::timeAsDouble() { return static_cast<double>(C().timeUs()) / 1e6; }
float Time::unscaledTime() { return Sec(C().unscaledTimeUs()); }
float Time::fixedDeltaTime() { return Sec(Clock::kFixedStepUs); }
float Time::fixedTime() { return Sec(C().fixedTimeUs()); }
int Time::frameCount() { return C().frameCount(); }
float Time::timeScale() { return C().timeScale(); }
void Time::SetTimeScale(float scale) { C().set_timeScale(scale); }
int64_t Time::timeUs() { return C().timeUs(); }

}  // namespace platform
