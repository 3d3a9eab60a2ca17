#pragma once
// One HTTP connection's bytes for the HTTP library, over a plain socket or a TLS session: reads
// are buffered, each wait is bounded by the read or write time-out, and a request's head (its
// request line and headers) is bounded in bytes and in time from its first byte. Past either, a
// read fails and the library answers 400. Writes are gathered (the library writes an answer's
// head and body apart) and go out as one send at Flush, before a read, or when they fill the
// buffer. Used by one thread at a time.

#include <openssl/ssl.h>
#include <poll.h>

#include <chrono>
#include <cstddef>
#include <string>

#include <httplib.h>

namespace platform::server {

struct StreamBounds {
  size_t maxHeadBytes = 64 * 1024;
  std::chrono::milliseconds headTime{10000};  // from a request's first byte to its blank line
  std::chrono::milliseconds readTimeout{10000}, writeTimeout{10000};
};

class BoundedStream : public httplib::Stream {
 public:
  // `ssl` (may be null) belongs to the caller.
  BoundedStream(int socket, SSL* ssl, const StreamBounds& limits);

  // Waits up to `wait` for a request's first byte, or until `stopping()` holds.
  template <typename Stopping>
  bool AwaitRequest(std::chrono::milliseconds wait, Stopping stopping);
  // The next bytes read are a new request's head.
  void BeginRequest();
  // Why the last request's head was cut off; null when it was not.
  const char* headFault() const { return headFault_; }
  // Sends the gathered writes; false when the connection failed.
  bool Flush();
  // The connection goes to another owner (the gathered writes go first): writes are dropped
  // (reported written), reads fail.
  void Detach() {
    Flush();
    detached_ = true;
  }
  bool detached() const { return detached_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return socket_; }

 private:
  bool Buffered() const;
  bool WaitFor(short events, std::chrono::milliseconds wait) const;
  // Reads what the socket or session has into buffer_; false at its end or an error.
  bool Fill();
  // Sends `size` bytes whole, waiting for room at most the write time-out each time.
  bool Send(const char* bytes, size_t size);
  // Counts `n` bytes handed to the library while in a head.
  bool CountHead(const char* bytes, size_t n);

  const int socket_;
  SSL* const ssl_;
  const StreamBounds limits_;
  char buffer_[16384];
  size_t begin_ = 0, end_ = 0;
  char out_[16384];
  size_t outEnd_ = 0;
  bool broken_ = false;  // a send failed
  bool inHead_ = true;
  size_t headBytes_ = 0;
  int blankLine_ = 0;  // how much of "\r\n\r\n" the head ends with
  std::chrono::steady_clock::time_point headEnd_;
  const char* headFault_ = nullptr;
  bool detached_ = false;
  mutable std::string remoteIp_, localIp_;  // asked of the socket once
  mutable int remotePort_ = -1, localPort_ = -1;
};

template <typename Stopping>
bool BoundedStream::AwaitRequest(std::chrono::milliseconds wait, Stopping stopping) {
  if (!Flush()) return false;
  const auto end = std::chrono::steady_clock::now() + wait;
  constexpr auto kStep = std::chrono::milliseconds(50);
  while (!stopping()) {
    if (Buffered() || WaitFor(POLLIN, std::min(kStep, wait))) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
  }
  return false;
}

}  // namespace platform::server
