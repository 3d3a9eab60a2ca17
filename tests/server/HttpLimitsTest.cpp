// What one HTTP client can hold of the server: slow half-sent requests from one address leave a
// fresh request from another answered at once, a request's head is bounded (a flood of headers is
// refused without the server's memory growing), a body is a body whatever its content type, and
// the answers tell the idle time a kept connection has.

#include <gtest/gtest.h>

#include <thread>

#include "RawConnections.h"
#include "ServerProcess.h"
#include "ServerTestKit.h"

namespace servertest {
namespace {

using namespace rawconnections;

// A loopback socket from `from` to the server that sent `bytes` and then holds; -1 when it could
// not connect.
int HoldFrom(const char* from, int port, const std::string& bytes) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{}, server{};
  local.sin_family = server.sin_family = AF_INET;
  inet_pton(AF_INET, from, &local.sin_addr);
  server.sin_port = htons(static_cast<uint16_t>(port));
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    close(fd);
    return -1;
  }
  (void)!send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

// How many of `fds` the server has closed (an end or an error on read).
int ClosedByServer(const std::vector<int>& fds) {
  int closed = 0;
  for (int fd : fds) {
    char byte;
    const ssize_t n = recv(fd, &byte, 1, MSG_PEEK);
    closed += n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }
  return closed;
}

TEST(HttpLimits, SlowRequestsFromOneAddressLeaveAFreshRequestAnsweredAtOnce) {
  testkit::TempDir dir;
  auto server = StartServer(dir);
  ASSERT_TRUE(server);
  constexpr int kSlow = 1100;
  std::vector<int> slow;
  for (int i = 0; i < kSlow; ++i)
    if (int fd = HoldFrom("127.0.0.2", server->port(), "GET /.info HTTP/1.1\r\nHost: 127.0.0.1\r\n"); fd >= 0)
      slow.push_back(fd);
  ASSERT_EQ(static_cast<int>(slow.size()), kSlow);
  // Those past the address's cap are closed at once; the rest wait for the end of their heads.
  const platform::server::ServerOptions defaults;
  const int cap = defaults.connectionsPerAddress;
  const auto until = Clock::now() + std::chrono::seconds(20);
  while (ClosedByServer(slow) < kSlow - cap && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(ClosedByServer(slow), kSlow - cap);
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    httplib::Client http("127.0.0.1", server->port());
    const auto asked = Clock::now();
    auto res = http.Get("/.info");
    const double ms = MsSince(asked);
    ASSERT_TRUE(res && res->status == 200) << i;
    best = std::min(best, ms);
    EXPECT_LT(ms, 1000) << i;
  }
  std::printf("a fresh GET beside %d slow sockets of one address: %.1f ms\n", kSlow, best);
  EXPECT_LT(best, 100);
  for (int fd : slow) close(fd);
}

TEST(HttpLimits, AFloodOfHeadersIsRefusedWithoutGrowingTheServer) {
  testkit::TempDir dir;
  ServerProcess server(dir / "server");
  ASSERT_TRUE(server.Start()) << ReadAll(server.log());
  // Eight requests in parallel, each with a million headers; the server cuts each off early.
  std::string head = "GET /.info HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (int i = 0; i < 1000000; ++i) head += "X-" + std::to_string(i) + ": y\r\n";
  head += "\r\n";
  std::vector<std::thread> senders;
  std::vector<std::string> answers(8);
  for (int t = 0; t < 8; ++t)
    senders.emplace_back([&, t] {
      RawConnection c(server.port(), "");
      fcntl(c.fd, F_SETFL, fcntl(c.fd, F_GETFL) & ~O_NONBLOCK);
      const timeval limit{20, 0};
      setsockopt(c.fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
      setsockopt(c.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      for (size_t sent = 0; sent < head.size();) {
        const ssize_t n = send(c.fd, head.data() + sent, head.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the server closed it
        sent += static_cast<size_t>(n);
      }
      char buf[4096];
      for (ssize_t n; (n = recv(c.fd, buf, sizeof buf, 0)) > 0;) answers[t].append(buf, static_cast<size_t>(n));
    });
  for (auto& t : senders) t.join();
  for (const auto& a : answers) EXPECT_EQ(a.find("HTTP/1.1 200"), std::string::npos) << a;
  const double peak = server.PeakMemoryMb();
  std::printf("server peak memory after 8 requests of 1M headers: %.0f MB\n", peak);
  EXPECT_LT(peak, 300);
  // It still serves.
  httplib::Client http("127.0.0.1", server.port());
  auto res = http.Get("/.info");
  EXPECT_TRUE(res && res->status == 200);
  EXPECT_NE(ReadAll(server.log()).find("head is too long"), std::string::npos);
  EXPECT_EQ(server.Stop(), 0);
}

TEST(HttpLimits, TheKeepAliveHeaderTellsTheIdleTimeTheServerKeeps) {
  testkit::TempDir dir;
  auto server = StartServer(dir);
  ASSERT_TRUE(server);
  httplib::Client http("127.0.0.1", server->port());
  http.set_keep_alive(true);
  auto res = http.Get("/.time");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->get_header_value("Keep-Alive").rfind("timeout=1,", 0), 0u) << res->get_header_value("Keep-Alive");
}

TEST(HttpLimits, AFormEncodedBodyIsTakenAsTheValue) {
  // As `curl -d` sends it: the content type says form-encoded, the body is JSON.
  testkit::TempDir dir;
  auto server = StartServer(dir);
  ASSERT_TRUE(server);
  httplib::Client http("127.0.0.1", server->port());
  const Guest g = SignIn(http);
  ASSERT_FALSE(g.token.empty());
  const std::string value = "\"" + std::string(20000, 'a') + "\"";
  auto put = http.Put(UserPath(g.uid, "note"), Bearer(g), value, "application/x-www-form-urlencoded");
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 200) << put->body;
  auto got = http.Get(UserPath(g.uid, "note"), Bearer(g));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, value);
}

}  // namespace
}  // namespace servertest
