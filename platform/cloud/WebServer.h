#pragma once
// The backend's loopback HTTP server (127.0.0.1): GET /time answers the date text of the
// backend clock, GET /storage/<object path> the bytes of a file storage object (404 when absent).
// Served by LoopbackHttp: every request has a deadline of its own, so slow clients cannot hold
// the others up.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/cloud/BackendHooks.h"
#include "platform/cloud/LoopbackHttp.h"
#include "platform/cloud/StoreExtensions.h"
#include "platform/cloud/WebEndpoint.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::cloud {

class WebServer : public WebEndpoint {
 public:
  WebServer(TimeSource time, ObjectSource objects);
  ~WebServer() override;
  // Gives `extensions` the server, started on the port the backend's options name.
  static void AddTo(StoreExtensions& extensions);
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Listens on `port` (0 = any free port).
  platform::data::Status Start(int port);
  void Stop();
  int port() const { return port_; }
  std::string baseUrl() const override;
  std::string ObjectUrl(std::string_view objectPath) const override;

 private:
  struct Impl;
  static LoopbackHttp::Answer Route(const TimeSource& time, const ObjectSource& objects, std::string_view path);
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace platform::cloud
