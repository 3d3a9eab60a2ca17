#pragma once
// A small HTTP server on 127.0.0.1 at a free port, for tests and in-process endpoints. Routes are
// set before Start(); a stalled route accepts the request and never answers until Stop().

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace platform::http {

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
  };

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Route(const std::string& path, Reply reply);
  void Route(const std::string& path, std::function<Reply()> handler);
  void Stall(const std::string& path);

  // Binds and serves on a thread; false when no port could be bound.
  bool Start();
  void Stop();
  int port() const { return port_; }
  std::string Url(std::string_view path) const;
  // Requests that reached `path`.
  int hits(const std::string& path) const;

  // An address on 127.0.0.1 where nothing listens (a port bound and closed again).
  static std::string ClosedPortUrl(std::string_view path = "/");

 private:
  void Count(const std::string& path);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, int> hits_;
};

}  // namespace platform::http
