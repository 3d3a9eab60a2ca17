// A connection's writes go out together: an answer's head and body leave in one send at Flush,
// a write past the buffer keeps the order, and a read first sends what was written (an interim
// answer the client waits for before sending a body); a full socket or one with nothing to read
// yet is waited on, not taken for a broken connection.

#include "server/BoundedStream.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace platform::server {
namespace {

struct Pair {
  int ours = -1, theirs = -1;
  Pair() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) ours = fds[0], theirs = fds[1];
  }
  ~Pair() {
    close(ours);
    close(theirs);
  }
  // What has arrived on their side, without waiting.
  std::string Arrived() const {
    std::string out;
    char chunk[65536];
    for (ssize_t n; (n = recv(theirs, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) out.append(chunk, static_cast<size_t>(n));
    return out;
  }
};

TEST(BoundedStream, AnAnswersHeadAndBodyLeaveTogetherAtFlush) {
  Pair p;
  BoundedStream stream(p.ours, nullptr, {});
  ASSERT_EQ(stream.write("HTTP/1.1 200 OK\r\n\r\n", 19), 19);
  ASSERT_EQ(stream.write("{}", 2), 2);
  EXPECT_EQ(p.Arrived(), "");
  ASSERT_TRUE(stream.Flush());
  char whole[64];
  EXPECT_EQ(recv(p.theirs, whole, sizeof whole, MSG_DONTWAIT), 21) << "one send, read at once";

  stream.write("taken", 5);
  stream.Detach();
  EXPECT_EQ(stream.write("dropped", 7), 7);
  EXPECT_EQ(p.Arrived(), "taken") << "what was written before the connection was taken goes first";
}

TEST(BoundedStream, AWritePastTheBufferKeepsTheOrder) {
  Pair p;
  BoundedStream stream(p.ours, nullptr, {});
  const std::string big(40000, 'b');
  stream.write("head", 4);
  ASSERT_EQ(stream.write(big.data(), big.size()), static_cast<ssize_t>(big.size()));
  stream.write("tail", 4);
  ASSERT_TRUE(stream.Flush());
  EXPECT_EQ(p.Arrived(), "head" + big + "tail");
}

TEST(BoundedStream, AReadFirstSendsWhatWasWritten) {
  Pair p;
  BoundedStream stream(p.ours, nullptr, {});
  stream.BeginRequest();
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
  stream.write(interim.data(), interim.size());
  ASSERT_EQ(send(p.theirs, "body", 4, 0), 4);
  char got[8];
  ASSERT_EQ(stream.read(got, sizeof got), 4);
  EXPECT_EQ(p.Arrived(), interim);
}

TEST(BoundedStream, AFullSocketAndBytesYetToComeAreWaitedFor) {
  Pair p;
  const int small = 4096;
  setsockopt(p.ours, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  BoundedStream stream(p.ours, nullptr, {});
  const std::string big(1 << 20, 'x');
  std::string arrived;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the buffer fills first
    char chunk[65536];
    while (arrived.size() < big.size()) {
      const ssize_t n = recv(p.theirs, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      arrived.append(chunk, static_cast<size_t>(n));
    }
    send(p.theirs, "late", 4, 0);
  });
  ASSERT_EQ(stream.write(big.data(), big.size()), static_cast<ssize_t>(big.size()));
  ASSERT_TRUE(stream.Flush());
  stream.BeginRequest();
  char got[8];
  EXPECT_EQ(stream.read(got, sizeof got), 4) << "the read waits for bytes sent after it began";
  reader.join();
  EXPECT_EQ(arrived, big);
  EXPECT_EQ(std::string(got, 4), "late");
}

}  // namespace
}  // namespace platform::server
