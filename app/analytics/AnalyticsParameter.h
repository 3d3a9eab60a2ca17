#pragma once
// One parameter of an analytics event: a name and a text (which may be null), a 64-bit integer
// or a real number.

#include "platform/analytics/Parameter.h"

namespace brisora {

using AnalyticsParameter = platform::analytics::Parameter;

}  // namespace brisora
