/*
 * Answers GET requests on the loopback address from a single thread built around poll. Start opens
 * the listening socket and a wake pipe, then launches Serve, which accepts, reads, sends and
 * closes. Reply calls the handler on that same thread, so a slow handler delays every connection.
 * A connection goes from reading to answering to waiting for the client's close, with a new
 * deadline at each step. Stop sets a flag, wakes poll through the pipe and joins the thread before
 * closing the descriptors it uses.
 */
#include "platform/cloud/LoopbackHttp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace platform::cloud {

namespace {

using Clock = std::chrono::steady_clock;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Needs two characters after the '%'. "%41" becomes "A", while a cut-off "%4" or a malformed
    // "%zz" is kept as it stands. Decoding is done once: "%2541" gives "%41".
    if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 431: return "Request Header Fields Too Large";
    default: return status < 500 ? "Error" : "Server Error";
  }
}

}  // namespace

// With both flags false the request is still being read; answering means out is being sent from
// offset sent; answered means only the client's close is awaited. A deadline reset to the clock's
// epoch marks the connection for closing.
struct LoopbackHttp::Connection {
  int fd = -1;
  Clock::time_point deadline;
  std::string in, out;
  size_t sent = 0;
  bool answering = false, answered = false;
};

LoopbackHttp::LoopbackHttp(Handler handler) : handler_(std::move(handler)) {}

LoopbackHttp::~LoopbackHttp() { Stop(); }

platform::data::Status LoopbackHttp::Start(int port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return platform::data::Error{"the web server cannot make a socket"};
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t len = sizeof(addr);
  // getsockname overwrites addr with the bound address, which is how port 0 turns into the real
  // port number. The pipe is made last, so on any failure here only the listener needs closing.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(listener_, 128) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    ::close(listener_);
    listener_ = -1;
    return platform::data::Error{port ? "the web server cannot listen on port " + std::to_string(port)
                                      : std::string("the web server found no free port")};
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
  return {};
}

void LoopbackHttp::Stop() {
  // Makes a second call, or a call after a failed Start, do nothing.
  if (!thread_.joinable()) return;
  stopping_ = true;
  // The flag is set before this byte is written, so the woken loop sees it. Without the byte, poll
  // could sleep for about another second.
  [[maybe_unused]] const ssize_t n = ::write(wake_[1], "x", 1);
  thread_.join();
  ::close(listener_);
  ::close(wake_[0]);
  ::close(wake_[1]);
  listener_ = wake_[0] = wake_[1] = -1;
}

void LoopbackHttp::Serve() {
  std::vector<Connection> connections;
  std::vector<pollfd> polled;
  while (!stopping_) {
    const auto now = Clock::now();
    // Past its deadline, a connection is closed whatever it is doing.
    std::erase_if(connections, [&](Connection& c) {
      if (c.fd >= 0 && c.deadline > now) return false;
      if (c.fd >= 0) ::close(c.fd);
      return true;
    });
    auto next = now + std::chrono::seconds(1);
    // The pipe and the listener take slots 0 and 1, so connection i is at slot i + 2. When the
    // table is full the listener asks for no events; otherwise a waiting client would make poll
    // return at once, over and over.
    polled.assign({{wake_[0], POLLIN, 0}, {listener_, static_cast<short>(connections.size() < kMaxConnections ? POLLIN : 0), 0}});
    for (const Connection& c : connections) {
      polled.push_back({c.fd, static_cast<short>(c.answering ? POLLOUT : POLLIN), 0});
      next = std::min(next, c.deadline);
    }
    // The cast rounds down, so one millisecond is added: with 0.4 ms left, poll waits 1 ms instead
    // of spinning on 0 until the deadline passes.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
    if (::poll(polled.data(), polled.size(), static_cast<int>(wait)) < 0 && errno != EINTR) break;
    // Connections are neither added nor removed inside this loop, which keeps their indexes in
    // line with polled. A failed one only has its deadline cleared.
    for (size_t i = 0; i < connections.size(); ++i) {
      Connection& c = connections[i];
      const short events = polled[i + 2].revents;
      if (!events) continue;
      if (!c.answering) {
        char buf[4096];
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n <= 0) {
          if (n == 0 || (errno != EAGAIN && errno != EINTR)) c.deadline = {};  // closed at the next turn
          continue;
        }
        if (c.answered) continue;  // what a client sends after its answer is dropped, until it closes
        c.in.append(buf, static_cast<size_t>(n));
        // The blank line ends the headers, and no body is read. An oversized request also goes to
        // Reply, which answers it with 431.
        if (c.in.find("\r\n\r\n") != std::string::npos || c.in.size() > kMaxRequestBytes) Reply(c);
      }
      // Also reached straight after Reply, so a short answer can leave without another poll. What
      // the socket does not take waits for POLLOUT.
      if (c.answering) {
        const ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (n > 0) c.sent += static_cast<size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR) c.deadline = {};
        if (c.sent == c.out.size()) {  // the client closes first, so nothing it has not read is lost
          ::shutdown(c.fd, SHUT_WR);
          c.answering = false;
          c.answered = true;
          c.deadline = Clock::now() + kRequestDeadline;
        }
      }
    }
    // Accepts until the queue is empty or the table is full. The listener is non-blocking, so the
    // last accept4 returns -1 instead of waiting.
    if (polled[1].revents & POLLIN)
      for (int fd; connections.size() < kMaxConnections &&
                   (fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
        connections.push_back({fd, Clock::now() + kRequestDeadline, {}, {}, 0, false, false});
  }
  for (Connection& c : connections) ::close(c.fd);
}

void LoopbackHttp::Reply(Connection& c) {
  LoopbackHttp::Answer a;
  const size_t lineEnd = c.in.find("\r\n");
  const std::string_view line = std::string_view(c.in).substr(0, lineEnd);
  // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target starts at 4 and is 6 - 3 - 1 = 2
  // characters long.
  const size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
  if (c.in.size() > kMaxRequestBytes || lineEnd == std::string::npos) {
    a = {431, "text/plain", "request too large"};
  } else if (sp1 == std::string_view::npos || sp2 <= sp1 || line.substr(sp2 + 1, 5) != "HTTP/") {
    a = {400, "text/plain", "bad request"};
  } else if (line.substr(0, sp1) != "GET") {
    a = {405, "text/plain", "only GET"};
  } else {
    std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    // The query is cut off before decoding, so an encoded "%3F" stays part of the path.
    target = target.substr(0, target.find('?'));
    a = handler_(PercentDecode(target));
  }
  c.out = "HTTP/1.1 " + std::to_string(a.status) + " " + Reason(a.status) + "\r\nContent-Type: " + a.contentType +
          "\r\nContent-Length: " + std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body;
  c.answering = true;
  c.deadline = Clock::now() + kAnswerDeadline;
}

}  // namespace platform::cloud
