#pragma once
// The HTTP library's server with the server's own connection handling: each address holds at most
// a few connections at once (one more is closed at once), a request's head is bounded in bytes
// and time (BoundedStream), TLS is OpenSSL's, and every refused or failed connection is logged
// with its reason. Requests are the library's as before (routes, handlers, task queue). A
// handler may take its connection over (TakeConnection): the library's answer is then dropped and
// the connection is the taker's, still counted against its address until the taker releases it.

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <httplib.h>

#include "server/BoundedStream.h"

namespace platform::server {

struct ConnectionLimits {
  size_t perAddress = 256;  // connections open at once from one address
  StreamBounds stream;
  std::chrono::milliseconds keepAlive{1000};  // an idle connection is closed then
};

class BoundedHttpServer : public httplib::Server {
 public:
  // A connection a handler took: its socket and TLS session (may be null) are the taker's to
  // close; `release` gives its place under the address cap back (call it once, after closing,
  // while the server exists).
  struct Taken {
    int socket = -1;
    SSL* ssl = nullptr;
    std::function<void()> release;
  };

  explicit BoundedHttpServer(const ConnectionLimits& limits);
  ~BoundedHttpServer() override;

  // Serves TLS with this certificate and key; false when they cannot be used.
  bool UseTls(const std::string& certFile, const std::string& keyFile);
  size_t open() const { return open_; }
  // From a handler: takes the connection of the request it handles; none outside a handler of
  // this server or when taken already.
  static std::optional<Taken> TakeConnection();
  uint64_t refused() const { return refused_; }

 private:
  bool process_and_close_socket(socket_t sock) override;
  // False when a handler took the connection.
  bool Serve(int sock, SSL* ssl, const std::string& peer, const std::string& ip);
  bool Admit(const std::string& ip);
  void Release(const std::string& ip);
  void Refused(const std::string& peer, const std::string& why);

  const ConnectionLimits limits_;
  SSL_CTX* tls_ = nullptr;
  std::mutex mutex_;
  std::unordered_map<std::string, size_t> perAddress_;
  std::atomic<size_t> open_{0};
  std::atomic<uint64_t> refused_{0};
};

}  // namespace platform::server
