// Listeners that never read cannot make the server hold more than the queued bytes of all
// streams together: 128 of them, each under its own cap, are cut off once the total is spent.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "RawConnections.h"
#include "ServerProcess.h"
#include "ServerTestKit.h"

namespace servertest {
namespace {

using namespace rawconnections;

// The address sanitizer keeps freed memory in quarantine, so the process holds more than it uses.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(ListenerMemory, StalledListenersTogetherStayWithinTheServersBudget) {
  testkit::TempDir dir;
  ServerProcess server(dir / "server");
  ASSERT_TRUE(server.Start()) << ReadAll(server.log());
  httplib::Client http("127.0.0.1", server.port());
  const Guest a = SignIn(http), b = SignIn(http);
  ASSERT_FALSE(a.token.empty());
  ASSERT_FALSE(b.token.empty());
  const int filesBefore = server.OpenFiles();
  // 64 stalled listeners on each guest's box (the cap of one account), with small receive buffers.
  Connections stalled;
  for (const Guest* g : {&a, &b})
    for (int i = 0; i < 64; ++i)
      stalled.push_back(std::make_unique<RawConnection>(server.port(), StreamRequest(UserPath(g->uid, "box"), g->token), 4096));
  ASSERT_TRUE(PumpUntil(stalled, Has("event: put"), 20));
  // Each value is 1 MB: eight of them fill a stream's own cap, 128 streams would hold 1 GB.
  const std::string filler((1 << 20) - 16, 'x');
  for (int i = 0; i < 10; ++i)
    for (const Guest* g : {&a, &b}) {
      auto res = http.Put(UserPath(g->uid, "box"), Bearer(*g), "\"v" + std::to_string(i) + filler + "\"", "application/json");
      ASSERT_TRUE(res && res->status == 200) << i << " " << (res ? res->status : 0) << " " << (res ? res->body : "");
    }
  // Each stream is cut off, by its own cap or by the budget of all; none is read meanwhile. A cut
  // stream's connection closes on the server's side once its last write times out.
  const auto until = Clock::now() + std::chrono::seconds(60);
  while (server.OpenFiles() > filesBefore + 4 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const int left = server.OpenFiles() - filesBefore;
  EXPECT_LE(left, 4);
  const double peak = server.PeakMemoryMb();
  std::printf("server peak memory with 128 stalled listeners and 20 writes of 1 MB: %.0f MB (%d still open)\n", peak, left);
  // 51 MB measured here with the streams sharing each event's text (226-353 MB when each held its
  // own copy; past 1.2 GB before the queued bytes of all streams were capped).
  if (!kAddressSanitizer) {
    EXPECT_LT(peak, 300);
  }
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace servertest
