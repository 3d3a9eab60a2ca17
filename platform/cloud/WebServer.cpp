/*
 * Answers HTTP requests on the loopback address with the backend's clock text and its stored
 * objects. Both sources are moved into the handler given to LoopbackHttp, which passes each path
 * to Route. AddTo installs a factory that makes a server, starts it and hands it over as a
 * WebEndpoint. ObjectUrl builds addresses under the same prefix that Route matches.
 */
#include "platform/cloud/WebServer.h"

namespace platform::cloud {

namespace {

std::string PercentEncode(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a negative char would make c >> 4 a negative index into kHex.
  for (unsigned char c : s) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      // A space, 0x20, takes kHex[2] and kHex[0] and becomes %20. The slash stays plain so that
      // the path keeps its segments.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

struct WebServer::Impl {
  explicit Impl(LoopbackHttp::Handler handler) : http(std::move(handler)) {}
  LoopbackHttp http;
};

WebServer::WebServer(TimeSource time, ObjectSource objects)
    : impl_(std::make_unique<Impl>([time = std::move(time), objects = std::move(objects)](std::string_view path) {
        return Route(time, objects, path);
      })) {}

LoopbackHttp::Answer WebServer::Route(const TimeSource& time, const ObjectSource& objects, std::string_view path) {
  constexpr std::string_view kStorage = "/storage/";
  if (path == "/time") {
    const HttpAnswer a = time();
    return {a.status, "text/plain; charset=utf-8", a.body};
  }
  // The bare prefix names no object and gets 404 without asking the object source.
  if (path.substr(0, kStorage.size()) != kStorage || path.size() == kStorage.size())
    return {404, "text/plain", "not found"};
  auto bytes = objects(path.substr(kStorage.size()));
  if (!bytes) return {404, "text/plain", "no such object"};
  const bool png = bytes->size() >= 8 && (*bytes)[0] == 0x89 && (*bytes)[1] == 'P';
  return {200, png ? "image/png" : "application/octet-stream", std::string(bytes->begin(), bytes->end())};
}

WebServer::~WebServer() { Stop(); }

void WebServer::AddTo(StoreExtensions& extensions) {
  extensions.openWebServer = [](TimeSource time, ObjectSource objects,
                                int port) -> platform::data::Result<std::unique_ptr<WebEndpoint>> {
    auto server = std::make_unique<WebServer>(std::move(time), std::move(objects));
    // On failure the server is destroyed here and the caller gets only the error.
    if (auto st = server->Start(port); !st.ok()) return platform::data::Error{st.error()};
    return std::unique_ptr<WebEndpoint>(std::move(server));
  };
}

platform::data::Status WebServer::Start(int port) {
  auto st = impl_->http.Start(port);
  // The number is read back from the listener because the caller may have asked for port 0;
  // baseUrl depends on it.
  if (st.ok()) port_ = impl_->http.port();
  return st;
}

void WebServer::Stop() { impl_->http.Stop(); }

std::string WebServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string WebServer::ObjectUrl(std::string_view objectPath) const {
  return baseUrl() + "/storage/" + PercentEncode(objectPath);
}

}  // namespace platform::cloud
