#pragma once
// One blocking GET, run on a worker thread: http(s) through cpp-httplib, file:// from the disk.
// The time-out bounds the connection, each wait for data and the whole body. HTTPS verifies the
// server's certificate.

#include <functional>
#include <string>

#include "platform/http/Response.h"

namespace httplib {
class Client;
}

namespace platform::http {

struct FetchJob {
  std::string url;
  Options options;
  bool picture = false;
};

class Fetcher {
 public:
  // Told the client a fetch uses (then nullptr), so another thread can stop() it.
  using ClientWatch = std::function<void(httplib::Client*)>;

  static Response Fetch(const FetchJob& job, const ClientWatch& watch);
  // HTTPS to the origin of `url` trusts the certificate authorities in `caFile` instead of the
  // system's (a brisora-server with its own certificate). Any thread.
  static void TrustAuthority(const std::string& url, const std::string& caFile);

 private:
  static Response FetchHttp(const FetchJob& job, const struct Url& url, const ClientWatch& watch);
  static Response ReadFile(const FetchJob& job, const std::string& path);
  static void DecodePicture(const FetchJob& job, Response& r);
};

}  // namespace platform::http
