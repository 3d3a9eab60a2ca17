#pragma once
// One brisora-server's HTTP side as the client transports reach it: makes keep-alive clients and
// carries out one request. Any thread; each client is used by one thread at a time.

#include <map>
#include <memory>
#include <string>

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
};

class HttpEndpoint {
 public:
  HttpEndpoint(ServerAddress address, bool tls, std::string caFile, int timeoutSeconds);

  std::unique_ptr<httplib::Client> NewClient(int readTimeoutSeconds) const;
  // `token` goes as the bearer; `ifMatch` as if-match when set.
  HttpReply Send(httplib::Client& client, const std::string& method, const std::string& target,
                 const std::string& body, const std::string& token, const std::string& ifMatch = {},
                 const std::string& contentType = "application/json") const;
  std::string baseUrl() const;
  int timeoutSeconds() const { return timeout_; }

 private:
  ServerAddress address_;
  bool tls_;
  std::string caFile_;
  int timeout_;
};

}  // namespace platform::net
