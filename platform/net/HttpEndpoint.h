#pragma once
// One brisora-server's HTTP side as the client transports reach it: makes keep-alive clients and
// carries out one request. Any thread; each client is used by one thread at a time. With several
// servers of one cluster (SetAddresses, before use), MoveOn turns to the next one: clients made
// after it reach that one.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ServerAddress.h"

namespace httplib {
class Client;
}

namespace platform::net {

struct HttpReply {
  int status = 0;  // 0: no answer (the server could not be reached)
  std::string body;
  std::string etag;
  std::string failure;  // why there was no answer
  bool unsent = false;  // the server was not reached: the request never left
};

class HttpEndpoint {
 public:
  HttpEndpoint(ServerAddress address, bool tls, std::string caFile, int timeoutSeconds);
  HttpEndpoint(const HttpEndpoint& other);

  void SetAddresses(std::vector<ServerAddress> addresses);
  // Which of the addresses clients reach now.
  size_t index() const { return current_.load(); }
  // The server at `index` did not answer: the next one, once (false with a single server).
  bool MoveOn(size_t index);

  std::unique_ptr<httplib::Client> NewClient(int readTimeoutSeconds) const;
  // `token` goes as the bearer; `ifMatch` as if-match when set.
  HttpReply Send(httplib::Client& client, const std::string& method, const std::string& target,
                 const std::string& body, const std::string& token, const std::string& ifMatch = {},
                 const std::string& contentType = "application/json") const;
  std::string baseUrl() const;
  int timeoutSeconds() const { return timeout_; }

 private:
  const ServerAddress& address() const { return addresses_[current_.load() % addresses_.size()]; }

  std::vector<ServerAddress> addresses_;
  std::atomic<size_t> current_{0};
  bool tls_;
  std::string caFile_;
  int timeout_;
};

}  // namespace platform::net
