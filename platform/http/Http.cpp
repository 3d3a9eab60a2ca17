#include "platform/http/Http.h"

#include <stdexcept>

namespace platform::http {

namespace {

Http::Factory& DefaultFactory() {
  static Http::Factory factory = nullptr;
  return factory;
}

}  // namespace

void Http::SetDefault(Factory make) { DefaultFactory() = make; }

Http& Http::Instance() { return Of(App::Current()); }

Http& Http::Of(App& app) {
  return app.services().GetOrCreate<Http>([&app]() -> std::unique_ptr<Http> {
    if (!DefaultFactory()) throw std::logic_error("no HTTP client in this program: link platform_http or install one");
    return DefaultFactory()(app);
  });
}

}  // namespace platform::http
