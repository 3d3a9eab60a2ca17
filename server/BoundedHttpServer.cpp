/*
 * Runs each accepted connection from admission to close on one library thread.
 * process_and_close_socket counts the connection against its address, sets the socket timeouts,
 * does the TLS handshake and hands over to Serve, which loops over the requests of a kept-alive
 * connection. A thread-local pointer to the current connection lets a handler take it away in
 * mid-request. Every admitted connection must be matched by one Release, made here or, for a taken
 * connection, by its taker.
 */
#include "server/BoundedHttpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform::server {

namespace {

// The connection whose request this thread handles.
struct Current {
  BoundedStream* stream;
  int socket;
  SSL* ssl;
  std::function<void()> release;
  bool taken = false;
};
// Set only while process_request runs; it is how the static TakeConnection finds the connection
// its own thread is handling.
thread_local Current* tCurrent = nullptr;

// Splits the time for timeval: 1500 ms becomes 1 s and 500000 microseconds.
void SetTimeout(int sock, int option, std::chrono::milliseconds t) {
  timeval tv{static_cast<time_t>(t.count() / 1000), static_cast<suseconds_t>(t.count() % 1000 * 1000)};
  setsockopt(sock, SOL_SOCKET, option, &tv, sizeof tv);
}

}  // namespace

// A keepAlive of 500 ms would round down to 0, so the announced time is held at 1 s or more.
BoundedHttpServer::BoundedHttpServer(const ConnectionLimits& limits) : limits_(limits) {
  // The answers' Keep-Alive header tells the idle time this server keeps a connection open
  // (whole seconds, rounded down), not the library's own.
  set_keep_alive_timeout(std::max<time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(limits.keepAlive).count()));
}

BoundedHttpServer::~BoundedHttpServer() {
  if (tls_) SSL_CTX_free(tls_);
}

bool BoundedHttpServer::UseTls(const std::string& certFile, const std::string& keyFile) {
  tls_ = SSL_CTX_new(TLS_server_method());
  if (!tls_) return false;
  SSL_CTX_set_min_proto_version(tls_, TLS1_2_VERSION);
  SSL_CTX_set_options(tls_, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
  // The chain and the key are loaded first, since the last call checks that the two belong
  // together.
  return SSL_CTX_use_certificate_chain_file(tls_, certFile.c_str()) == 1 &&
         SSL_CTX_use_PrivateKey_file(tls_, keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
         SSL_CTX_check_private_key(tls_) == 1;
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
  BoundedStream probe(sock, nullptr, limits_.stream);
  std::string ip;
  int port = 0;
  probe.get_remote_ip_and_port(ip, port);
  const std::string peer = ip + ":" + std::to_string(port);
  const int yes = 1;  // an answer goes out at once, not after a delayed ack
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  if (!Admit(ip)) {
    // Admit counted nothing for a refused connection, so this path must not call Release.
    Refused(peer, std::to_string(limits_.perAddress) + " connections from that address already");
  } else {
    // A blocking call waits no longer than a read or a write may (a reader that stopped reading).
    SetTimeout(sock, SO_RCVTIMEO, limits_.stream.readTimeout);
    SetTimeout(sock, SO_SNDTIMEO, limits_.stream.writeTimeout);
    SSL* ssl = nullptr;
    if (tls_) {
      ssl = SSL_new(tls_);
      SSL_set_fd(ssl, sock);
      if (SSL_accept(ssl) != 1) {
        char reason[256] = "";
        ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
        Refused(peer, std::string("TLS handshake failed") + (reason[0] ? std::string(": ") + reason : ""));
        SSL_free(ssl);
        ssl = nullptr;
        // OpenSSL's error queue belongs to the thread; entries left in it could be reported as the
        // reason for a later connection's failure.
        ERR_clear_error();
        Release(ip);
        shutdown(sock, SHUT_RDWR);
        close(sock);
        return false;
      }
    }
    // After false, the socket, the TLS session and the place under the cap are the handler's;
    // going on would close and release them a second time.
    if (!Serve(sock, ssl, peer, ip)) return true;  // a handler has it now
    if (ssl) {
      SSL_shutdown(ssl);
      SSL_free(ssl);
    }
    Release(ip);
  }
  shutdown(sock, SHUT_RDWR);
  close(sock);
  return true;
}

bool BoundedHttpServer::Serve(int sock, SSL* ssl, const std::string& peer, const std::string& ip) {
  BoundedStream stream(sock, ssl, limits_.stream);
  Current current{&stream, sock, ssl, [this, ip] { Release(ip); }};
  // The library invalidates its listening socket on stop, which lets a waiting connection notice
  // and end.
  const auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
  for (bool first = true;; first = false) {
    // A new connection has the read timeout to begin its first request; each later request has
    // keepAlive.
    if (!stream.AwaitRequest(first ? limits_.stream.readTimeout : limits_.keepAlive, stopping)) return true;
    stream.BeginRequest();
    bool closed = false;
    tCurrent = &current;
    const bool ok = process_request(stream, false, closed, nullptr);
    tCurrent = nullptr;
    // Checked before Flush, so the library's answer is not written to a connection that now
    // belongs to the handler.
    if (current.taken) return false;
    const bool sent = stream.Flush();
    if (stream.headFault()) Refused(peer, stream.headFault());
    if (!sent || !ok || closed || stream.headFault()) return true;
  }
}

std::optional<BoundedHttpServer::Taken> BoundedHttpServer::TakeConnection() {
  if (!tCurrent || tCurrent->taken) return std::nullopt;
  // Makes a second call return none and tells Serve to let go.
  tCurrent->taken = true;
  tCurrent->stream->Detach();
  return Taken{tCurrent->socket, tCurrent->ssl, std::move(tCurrent->release)};
}

bool BoundedHttpServer::Admit(const std::string& ip) {
  std::lock_guard lock(mutex_);
  size_t& n = perAddress_[ip];
  // With a cap of 256, the 256th connection finds n at 255 and enters; the next finds 256 and is
  // refused.
  if (n >= limits_.perAddress) return false;
  ++n;
  ++open_;
  return true;
}

void BoundedHttpServer::Release(const std::string& ip) {
  std::lock_guard lock(mutex_);
  // Erasing at zero keeps the map from growing with each address that ever connected.
  if (auto it = perAddress_.find(ip); it != perAddress_.end() && --it->second == 0) perAddress_.erase(it);
  --open_;
}

// Counts cap refusals, failed handshakes and faulty request heads alike.
void BoundedHttpServer::Refused(const std::string& peer, const std::string& why) {
  ++refused_;
  Log::Warning("http: " + peer + ": " + why + "; connection closed");
}

}  // namespace platform::server
