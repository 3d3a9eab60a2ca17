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
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::cloud {

class WebServer {
 public:
  using TimeSource = std::function<HttpAnswer()>;
  using ObjectSource = std::function<std::optional<platform::data::Bytes>(std::string_view path)>;

  WebServer(TimeSource time, ObjectSource objects);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Listens on `port` (0 = any free port).
  platform::data::Status Start(int port);
  void Stop();
  int port() const { return port_; }
  std::string baseUrl() const;
  // The address of a storage object: path keys percent-encoded.
  std::string ObjectUrl(std::string_view objectPath) const;

 private:
  struct Impl;
  static LoopbackHttp::Answer Route(const TimeSource& time, const ObjectSource& objects, std::string_view path);
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace platform::cloud
