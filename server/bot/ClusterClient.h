#pragma once
// One client's HTTP line to a cluster of brisora-servers: requests go to the current server and,
// when it cannot be reached (refused, reset, timed out), to the next one in the list, until one
// answers or the deadline passes. Not thread-safe: one per client thread.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

namespace platform::server {

class ClusterClient {
 public:
  struct Answer {
    int status = 0;  // 0: no server answered
    std::string body, etag;
  };

  ClusterClient(std::vector<std::string> servers, size_t first);
  ~ClusterClient();
  ClusterClient(ClusterClient&&) noexcept;

  void set_token(std::string token) { token_ = std::move(token); }
  // `ifMatch` non-empty: a compare-and-set PUT.
  Answer Request(const std::string& method, const std::string& path, const std::string& body = {},
                 const std::string& ifMatch = {}, std::chrono::milliseconds patience = std::chrono::seconds(20));
  size_t current() const { return current_; }
  int moves() const { return moves_; }

 private:
  httplib::Client& Line();

  std::vector<std::string> servers_;
  size_t current_;
  int moves_ = 0;
  std::string token_;
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace platform::server
