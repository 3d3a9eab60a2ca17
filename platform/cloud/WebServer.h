#pragma once
// The backend's loopback HTTP server (127.0.0.1): GET /time answers the date text of the
// backend clock, GET /storage/<object path> the bytes of a file storage object (404 when absent).
// Each connection gets a worker of its own (up to kMaxConnections at once), and a client that
// stays silent for kClientTimeout is dropped, so slow clients cannot hold the others up.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/cloud/BackendHooks.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::cloud {

class WebServer {
 public:
  static constexpr size_t kMaxConnections = 16;
  static constexpr std::chrono::milliseconds kClientTimeout{500};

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
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace platform::cloud
