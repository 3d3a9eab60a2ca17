/*
 * Request drives a retry loop over an index into the server list. Line keeps one keep-alive
 * connection to the server at that index, and a failure drops it, so that the next Line call
 * connects to the next server. The index stays put after an answer, so later requests begin with
 * the server that last worked.
 */
#include "server/bot/ClusterClient.h"

#include <httplib.h>

#include <thread>

namespace platform::server {

// The list must not be empty: the start is taken modulo its size, so 4 in a list of 3 begins at
// index 1.
ClusterClient::ClusterClient(std::vector<std::string> servers, size_t first)
    : servers_(std::move(servers)), current_(first % servers_.size()) {}

ClusterClient::~ClusterClient() = default;
ClusterClient::ClusterClient(ClusterClient&&) noexcept = default;

httplib::Client& ClusterClient::Line() {
  if (!client_) {
    client_ = std::make_unique<httplib::Client>("http://" + servers_[current_]);
    client_->set_connection_timeout(1, 0);
    client_->set_read_timeout(5, 0);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
  }
  return *client_;
}

ClusterClient::Answer ClusterClient::Request(const std::string& method, const std::string& path,
                                             const std::string& body, const std::string& ifMatch,
                                             std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    httplib::Headers headers;
    if (!token_.empty()) headers.emplace("Authorization", "Bearer " + token_);
    if (!ifMatch.empty()) headers.emplace("If-Match", ifMatch);
    httplib::Result r = method == "GET"    ? Line().Get(path, headers)
                        : method == "PUT"  ? Line().Put(path, headers, body, "application/json")
                        : method == "POST" ? Line().Post(path, headers, body, "application/json")
                                           : Line().Delete(path, headers);
    // Statuses below 500, such as 404 or 412, count as answers and go back to the caller.
    if (r && r->status < 500) return Answer{r->status, r->body, r->get_header_value("ETag")};
    // Unreachable or failing: the next server.
    client_.reset();
    current_ = (current_ + 1) % servers_.size();
    ++moves_;
    // Tested only after a failed try, so even zero patience gives one attempt.
    if (std::chrono::steady_clock::now() >= until) return Answer{};
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace platform::server
