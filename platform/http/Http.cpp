#include "platform/http/Http.h"

#include "platform/device/ServiceOf.h"
#include "platform/http/HttpClient.h"

namespace platform::http {

Http& Http::Instance() { return Of(App::Current()); }
Http& Http::Of(App& app) { return device::ServiceOf<Http, HttpClient>(app); }

}  // namespace platform::http
