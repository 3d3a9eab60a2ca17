/*
 * Moves bytes between a socket or TLS session and two fixed buffers, watching each request's head
 * as it passes. read() serves from buffer_ and calls Fill() only when that is empty; Fill()
 * flushes the gathered answer before it can wait for the peer. write() gathers into out_, and
 * Flush() hands that to Send(), whose failure stays recorded in broken_. BeginRequest() must
 * precede each request's reads, since it sets the deadline and counters that is_readable() and
 * CountHead() use.
 */
#include "server/BoundedStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::server {

namespace {

// Reads errno, so it must directly follow the failed call. An interrupted call counts too: it
// leads to a poll and another try, not to a broken connection.
bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

void IpAndPort(const sockaddr_storage& a, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = "";
  if (a.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (a.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// The address `lookup` names for `socket`, looked up the first time only (`keptPort` < 0 until then).
void KeptAddress(int socket, int (*lookup)(int, sockaddr*, socklen_t*), std::string& keptIp, int& keptPort,
                 std::string& ip, int& port) {
  if (keptPort < 0) {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    // On failure the outputs stay untouched and keptPort stays negative, so the next call asks
    // again.
    if (lookup(socket, reinterpret_cast<sockaddr*>(&a), &len) != 0) return;
    IpAndPort(a, keptIp, keptPort);
  }
  ip = keptIp;
  port = keptPort;
}

}  // namespace

BoundedStream::BoundedStream(int socket, SSL* ssl, const StreamBounds& limits)
    : socket_(socket), ssl_(ssl), limits_(limits) {}

void BoundedStream::BeginRequest() {
  inHead_ = true;
  headBytes_ = 0;
  blankLine_ = 0;
  // Fixed once per request: later bytes do not move it, so a head sent in small pieces gains no
  // extra time.
  headEnd_ = std::chrono::steady_clock::now() + limits_.headTime;
  headFault_ = nullptr;
}

// Bytes the TLS session has already decrypted no longer show in a poll of the socket; without
// SSL_pending a wait could time out with data at hand.
bool BoundedStream::Buffered() const { return begin_ < end_ || (ssl_ && SSL_pending(ssl_) > 0); }

bool BoundedStream::WaitFor(short events, std::chrono::milliseconds wait) const {
  pollfd fd{socket_, events, 0};
  // poll takes a negative time as no limit, so a deadline already past becomes 0, an immediate
  // check.
  return poll(&fd, 1, static_cast<int>(std::max<int64_t>(wait.count(), 0))) > 0;
}

bool BoundedStream::is_readable() const {
  if (detached_) return false;
  if (Buffered()) return true;
  auto wait = limits_.readTimeout;
  if (inHead_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(headEnd_ - std::chrono::steady_clock::now());
    // With 3 s left of the head's time and a 10 s read time-out, the wait is 3 s.
    wait = std::min(wait, left);
  }
  return WaitFor(POLLIN, wait);
}

bool BoundedStream::is_writable() const { return detached_ || WaitFor(POLLOUT, limits_.writeTimeout); }

bool BoundedStream::Fill() {
  begin_ = end_ = 0;
  // The peer may send nothing more until it has the answer still held in out_.
  if (!Flush()) return false;
  if (!ssl_ && !detached_) {  // what has come already is read without a poll first
    const ssize_t n = recv(socket_, buffer_, sizeof buffer_, MSG_DONTWAIT);
    if (n > 0) {
      end_ = static_cast<size_t>(n);
      return true;
    }
    if (n == 0 || !WouldBlock()) return false;
  }
  if (!is_readable()) {
    if (inHead_) headFault_ = "the request's head came too slowly";
    return false;
  }
  const ssize_t n = ssl_ ? SSL_read(ssl_, buffer_, sizeof buffer_) : recv(socket_, buffer_, sizeof buffer_, 0);
  if (n <= 0) return false;
  end_ = static_cast<size_t>(n);
  return true;
}

bool BoundedStream::CountHead(const char* bytes, size_t n) {
  static constexpr char kBlank[] = "\r\n\r\n";
  for (size_t i = 0; i < n && inHead_; ++i) {
    // A mismatched '\r' may itself begin the blank line: in "\r\r\n\r\n" the count goes 1, 1, 2,
    // 3, 4. Kept between calls, it also finds a blank line split over two reads.
    blankLine_ = bytes[i] == kBlank[blankLine_] ? blankLine_ + 1 : (bytes[i] == '\r' ? 1 : 0);
    if (blankLine_ == 4) inHead_ = false;
    if (++headBytes_ > limits_.maxHeadBytes) {
      headFault_ = "the request's head is too long";
      return false;
    }
  }
  return true;
}

ssize_t BoundedStream::read(char* ptr, size_t size) {
  if (detached_ || (begin_ == end_ && !Fill())) return -1;
  const size_t n = std::min(size, end_ - begin_);
  // Checked before the copy, so a chunk that passes the limit is not handed over at all.
  if (inHead_ && !CountHead(buffer_ + begin_, n)) return -1;
  std::memcpy(ptr, buffer_ + begin_, n);
  begin_ += n;
  return static_cast<ssize_t>(n);
}

ssize_t BoundedStream::write(const char* ptr, size_t size) {
  if (detached_) return static_cast<ssize_t>(size);
  // Flushing first keeps the order: with 16000 bytes gathered, 1000 more would pass 16384, so the
  // old ones go out and the new ones are gathered. A piece larger than the whole buffer then goes
  // straight to Send().
  if (outEnd_ + size > sizeof out_ && !Flush()) return -1;
  if (size > sizeof out_) return Send(ptr, size) ? static_cast<ssize_t>(size) : -1;
  std::memcpy(out_ + outEnd_, ptr, size);
  outEnd_ += size;
  return static_cast<ssize_t>(size);
}

bool BoundedStream::Flush() {
  if (outEnd_ == 0 || detached_) return !broken_;
  const size_t n = outEnd_;
  // Emptied before sending, so bytes of a failed send are not tried again.
  outEnd_ = 0;
  return Send(out_, n);
}

bool BoundedStream::Send(const char* bytes, size_t size) {
  for (size_t sent = 0; sent < size && !broken_;) {
    if (!ssl_) {  // room in the socket's buffer is the usual case: no poll first
      // MSG_NOSIGNAL turns a write to a closed connection into an error; the default SIGPIPE would
      // end the process.
      const ssize_t n = send(socket_, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        sent += static_cast<size_t>(n);
        continue;
      }
      if (n == 0 || !WouldBlock()) {
        broken_ = true;
        break;
      }
    }
    if (!is_writable()) {
      broken_ = true;
      break;
    }
    const size_t left = size - sent;
    // SSL_write takes its length as an int, hence the cap for each call.
    const ssize_t n = ssl_ ? SSL_write(ssl_, bytes + sent, static_cast<int>(std::min<size_t>(left, 1 << 30)))
                           : send(socket_, bytes + sent, left, MSG_NOSIGNAL);
    if (n <= 0) broken_ = true;
    else sent += static_cast<size_t>(n);
  }
  return !broken_;
}

void BoundedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  KeptAddress(socket_, getpeername, remoteIp_, remotePort_, ip, port);
}

void BoundedStream::get_local_ip_and_port(std::string& ip, int& port) const {
  KeptAddress(socket_, getsockname, localIp_, localPort_, ip, port);
}

}  // namespace platform::server
