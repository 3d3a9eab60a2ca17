/*
 * Both accessors resolve through ServiceOf with SimAttribution as its second type; Instance passes
 * the current App.
 */
#include "platform/device/Attribution.h"

#include "platform/device/ServiceOf.h"
#include "platform/device/SimAttribution.h"

namespace platform::device {

Attribution& Attribution::Instance() { return Of(App::Current()); }
Attribution& Attribution::Of(App& app) { return ServiceOf<Attribution, SimAttribution>(app); }

}  // namespace platform::device
