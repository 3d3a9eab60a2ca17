/*
 * Keeps the HTTP client as a service of the App. Of builds on Find and turns a missing client into
 * an exception, while Find leaves that case to the caller.
 */
#include "platform/http/Http.h"

#include <stdexcept>

namespace platform::http {

Http& Http::Instance() { return Of(App::Current()); }

Http* Http::Find(App& app) { return app.services().Get<Http>(); }

Http& Http::Of(App& app) {
  if (Http* installed = Find(app)) return *installed;
  throw std::logic_error("no HTTP client installed in this App (HttpClient::Install)");
}

Http& Http::Install(App& app, std::unique_ptr<Http> client) { return app.services().Set<Http>(std::move(client)); }

}  // namespace platform::http
