#pragma once
// A small HTTP/1.1 server for GET requests on 127.0.0.1, on one thread that waits on every
// connection at once: a request must arrive whole within kRequestDeadline of its connection
// (not of each read), and its answer be taken within kAnswerDeadline, else the connection is
// closed. Slow or silent clients hold no worker, so they never keep other requests waiting.
// Each connection carries one request (the answer says Connection: close).

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/data/Result.h"

namespace platform::cloud {

class LoopbackHttp {
 public:
  static constexpr std::chrono::milliseconds kRequestDeadline{1000};
  static constexpr std::chrono::milliseconds kAnswerDeadline{10000};
  static constexpr size_t kMaxRequestBytes = 16 * 1024;
  static constexpr size_t kMaxConnections = 256;

  struct Answer {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
  };
  // Called on the server's thread with the decoded path (no query).
  using Handler = std::function<Answer(std::string_view path)>;

  explicit LoopbackHttp(Handler handler);
  ~LoopbackHttp();
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  // Listens on `port` (0 = any free port).
  platform::data::Status Start(int port);
  void Stop();
  int port() const { return port_; }

 private:
  struct Connection;
  void Serve();
  void Reply(Connection& c);

  Handler handler_;
  int listener_ = -1, wake_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace platform::cloud
