// Many listener streams over real loopback sockets: plain requests stay answered while they are
// open, one write reaches all of them, a listener that never reads is cut off without holding up
// the others, and closing them gives every thread and socket back.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ServerTestKit.h"

namespace servertest {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int ThreadCount() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
  return -1;
}

int OpenFiles() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// One event-stream GET on a raw non-blocking socket; what arrives piles up in `received`.
struct RawListener {
  int fd = -1;
  std::string received;
  bool ended = false;

  RawListener(int port, const std::string& target, const std::string& token, int receiveBuffer = 0) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
    const std::string head = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n" +
                             "Authorization: Bearer " + token + "\r\n\r\n";
    (void)!send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  ~RawListener() {
    if (fd >= 0) close(fd);
  }
  RawListener(const RawListener&) = delete;
  RawListener& operator=(const RawListener&) = delete;

  void Drain() {
    char chunk[16384];
    for (ssize_t n; (n = recv(fd, chunk, sizeof chunk, 0)) != 0;) {
      if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK) ended = true;
        return;
      }
      received.append(chunk, static_cast<size_t>(n));
    }
    ended = true;
  }
};

using Listeners = std::vector<std::unique_ptr<RawListener>>;

// Reads every listener until `done` holds for each of them, or `seconds` pass.
bool PumpUntil(Listeners& listeners, const std::function<bool(const RawListener&)>& done, double seconds = 10) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  std::vector<pollfd> fds;
  for (auto& l : listeners) fds.push_back({l->fd, POLLIN, 0});
  while (Clock::now() < end) {
    bool all = true;
    for (auto& l : listeners) all = all && done(*l);
    if (all) return true;
    poll(fds.data(), fds.size(), 20);
    for (size_t i = 0; i < listeners.size(); ++i)
      if (fds[i].revents) listeners[i]->Drain();
  }
  return false;
}

class ListenerLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = StartServer(dir);
    ASSERT_TRUE(server);
    http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    http->set_connection_timeout(1, 0);
    http->set_read_timeout(1, 0);
    for (int i = 0; i < 4; ++i) guests.push_back(SignIn(*http));
    ASSERT_FALSE(guests.back().token.empty());
  }
  int Write(const Guest& g, const std::string& path, const std::string& value) {
    auto res = http->Put(path, Bearer(g), value, "application/json");
    return res ? res->status : 0;
  }

  testkit::TempDir dir;
  std::unique_ptr<platform::server::BrisoraServer> server;
  std::unique_ptr<httplib::Client> http;
  std::vector<Guest> guests;
};

TEST_F(ListenerLoadTest, TwoHundredListenersLeaveRequestsAnsweredAndAllGetAWrite) {
  constexpr int kListeners = 200;
  const std::string hearts = UserPath(guests[0].uid, "heartCount");  // readable by anyone signed in
  ASSERT_EQ(Write(guests[0], hearts, "1"), 200);
  const int threadsBefore = ThreadCount(), filesBefore = OpenFiles();

  Listeners listeners;
  for (int i = 0; i < kListeners; ++i)
    listeners.push_back(std::make_unique<RawListener>(server->port(), hearts, guests[i % guests.size()].token));
  const auto has = [](const std::string& text) {
    return [text](const RawListener& l) { return l.received.find(text) != std::string::npos; };
  };
  ASSERT_TRUE(PumpUntil(listeners, has(R"("data":1})")));  // each stream's first put

  auto asked = Clock::now();
  auto time = http->Get("/.time");
  ASSERT_TRUE(time) << "a plain GET got no answer with " << kListeners << " streams open";
  EXPECT_EQ(time->status, 200);
  EXPECT_LT(MsSince(asked), 1000);

  const auto written = Clock::now();
  ASSERT_EQ(Write(guests[0], hearts, "2"), 200);
  ASSERT_TRUE(PumpUntil(listeners, has(R"("data":2})")));
  const double deliverMs = MsSince(written);
  const int threadsOpen = ThreadCount();
  std::printf("one write to %d listeners: %.1f ms; threads %d before, %d with the streams open\n", kListeners,
              deliverMs, threadsBefore, threadsOpen);
  EXPECT_LT(deliverMs, 2000);

  listeners.clear();
  const auto closed = Clock::now();
  while ((OpenFiles() > filesBefore || ThreadCount() > threadsBefore) && MsSince(closed) < 5000)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::printf("after closing: threads %d, open files %d (before %d) in %.0f ms\n", ThreadCount(), OpenFiles(),
              filesBefore, MsSince(closed));
  EXPECT_LE(ThreadCount(), threadsBefore);
  EXPECT_LE(OpenFiles(), filesBefore);
}

TEST_F(ListenerLoadTest, AListenerThatNeverReadsIsCutOffWhileAnotherKeepsUp) {
  const Guest& owner = guests[0];
  const std::string box = UserPath(owner.uid, "box");
  Listeners stalled, reading;
  stalled.push_back(std::make_unique<RawListener>(server->port(), box, owner.token, 4096));
  reading.push_back(std::make_unique<RawListener>(server->port(), box, owner.token));
  ASSERT_TRUE(PumpUntil(reading, [](const RawListener& l) { return l.received.find("event: put") != std::string::npos; }));

  // Far more than any socket buffer holds; the reader sees each value as it is written.
  const std::string filler(256 * 1024, 'x');
  for (int i = 0; i < 48; ++i) {
    const std::string mark = "\"v" + std::to_string(i) + "-";
    ASSERT_EQ(Write(owner, box, mark + filler + "\""), 200);
    ASSERT_TRUE(PumpUntil(reading, [&](const RawListener& l) { return l.received.find(mark) != std::string::npos; }, 2))
        << "write " << i << " did not reach the reading listener in time";
    reading[0]->received.clear();
  }
  // The stalled stream ends: its socket reaches an end once the buffered bytes are read.
  ASSERT_TRUE(PumpUntil(stalled, [](const RawListener& l) { return l.ended; }, 15));
  EXPECT_LT(stalled[0]->received.size(), 48 * filler.size() / 2);
}

}  // namespace
}  // namespace servertest
