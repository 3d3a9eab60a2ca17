/*
 * Serves scripted replies on the local machine and counts the requests per path. Routes are
 * registered first, then Start binds a port and listens on its own thread, and Url gives addresses
 * on that port. Handlers run on the server's threads, so the counts and the stopping flag share a
 * mutex.
 */
#include "platform/http/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace platform::http {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Route(const std::string& path, Reply reply) {
  // Wrapped in an explicit std::function to select the other overload, which calls it for each
  // request.
  Route(path, std::function<Reply()>([reply] { return reply; }));
}

void LoopbackServer::Route(const std::string& path, std::function<Reply()> handler) {
  server_->Get(path, [this, path, handler](const httplib::Request&, httplib::Response& res) {
    Count(path);
    // Called without the mutex held, so a handler may itself ask for hits().
    const Reply reply = handler();
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
  });
}

void LoopbackServer::Stall(const std::string& path) {
  server_->Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
    Count(path);
    std::unique_lock<std::mutex> lock(mutex_);
    // Holds the request open until Stop sets the flag; the wait releases the mutex, so other paths
    // keep counting.
    released_.wait(lock, [this] { return stopping_; });
    res.status = 503;
  });
}

void LoopbackServer::Count(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++hits_[path];
}

int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

bool LoopbackServer::Start() {
  // A second call while running keeps the same port.
  if (thread_.joinable()) return true;
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to about a second for the listening loop to come up, as a stop before that could miss
  // it.
  for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void LoopbackServer::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so a handler between its check and its sleep cannot miss the wake-up.
    // This has to precede stop and join: a handler that is still stalled would keep the server
    // thread from ending.
    stopping_ = true;
  }
  released_.notify_all();
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string LoopbackServer::ClosedPortUrl(std::string_view path) {
  int port = 1;  // reserved; refused when no free port can be found
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(addr);
  // With port 0 the system picks a free port and getsockname tells which one. The socket never
  // listens and is closed again, so a connection to that port is normally refused.
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  if (fd >= 0) ::close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace platform::http
