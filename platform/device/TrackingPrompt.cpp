/*
 * Looks up the tracking prompt of the current or a given App, naming SimTrackingPrompt as the
 * simulated implementation.
 */
#include "platform/device/TrackingPrompt.h"

#include "platform/device/ServiceOf.h"
#include "platform/device/SimTrackingPrompt.h"

namespace platform::device {

TrackingPrompt& TrackingPrompt::Instance() { return Of(App::Current()); }
TrackingPrompt& TrackingPrompt::Of(App& app) { return ServiceOf<TrackingPrompt, SimTrackingPrompt>(app); }

}  // namespace platform::device
