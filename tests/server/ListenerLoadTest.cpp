// Many listener streams over real loopback sockets: plain requests stay answered while they are
// open, one write reaches all of them, a thousand streams hold no thread of their own, each stream
// gets the writes in their order (one opened between writes from the value it opened on), a
// listener that never reads is cut off without holding up the others, and closing them gives
// every thread and socket back.

#include <gtest/gtest.h>

#include <regex>

#include "RawConnections.h"
#include "ServerTestKit.h"

namespace servertest {
namespace {

using namespace rawconnections;

class ListenerLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = StartServer(dir);
    ASSERT_TRUE(server);
    http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    http->set_connection_timeout(1, 0);
    http->set_read_timeout(10, 0);  // a write is answered after its commit reaches the disk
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

  Connections listeners;
  for (int i = 0; i < kListeners; ++i)
    listeners.push_back(
        std::make_unique<RawConnection>(server->port(), StreamRequest(hearts, guests[i % guests.size()].token)));
  ASSERT_TRUE(PumpUntil(listeners, Has(R"("data":1})")));  // each stream's first put

  auto asked = Clock::now();
  auto time = http->Get("/.time");
  ASSERT_TRUE(time) << "a plain GET got no answer with " << kListeners << " streams open";
  EXPECT_EQ(time->status, 200);
  EXPECT_LT(MsSince(asked), 1000);

  const auto written = Clock::now();
  ASSERT_EQ(Write(guests[0], hearts, "2"), 200);
  ASSERT_TRUE(PumpUntil(listeners, Has(R"("data":2})")));
  const double deliverMs = MsSince(written);
  const int threadsOpen = ThreadCount();
  std::printf("one write to %d listeners: %.1f ms; threads %d before, %d with the streams open\n", kListeners,
              deliverMs, threadsBefore, threadsOpen);
  EXPECT_LT(deliverMs, 2000);

  listeners.clear();
  const auto closed = Clock::now();
  // Spare pool threads idle out within 10 s.
  while ((OpenFiles() > filesBefore || ThreadCount() > threadsBefore) && MsSince(closed) < 15000)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::printf("after closing: threads %d, open files %d (before %d) in %.0f ms\n", ThreadCount(), OpenFiles(),
              filesBefore, MsSince(closed));
  EXPECT_LE(ThreadCount(), threadsBefore);
  EXPECT_LE(OpenFiles(), filesBefore);
}

TEST(ListenerThreads, AThousandStreamsAreWrittenByTheServersFewStreamThreads) {
  constexpr int kStreams = 1000, kBatch = 32, kPerGuest = 50;  // batches small enough for the request pool
  testkit::TempDir dir;
  platform::server::ServerOptions o;
  o.dataDir = dir / "server";
  o.port = 0;
  o.resourceDir = BRISORA_RESOURCE_DIR;
  o.connectionsPerAddress = o.guestsPerAddressPerMinute = 4096;  // every client is on loopback
  auto server = platform::server::BrisoraServer::Start(o);
  ASSERT_TRUE(server.ok()) << server.error();
  httplib::Client http("127.0.0.1", (*server)->port());
  std::vector<Guest> guests;
  for (int i = 0; i < kStreams / kPerGuest; ++i) guests.push_back(SignIn(http));
  ASSERT_FALSE(guests.back().token.empty());
  const std::string hearts = UserPath(guests[0].uid, "heartCount");
  ASSERT_EQ(http.Put(hearts, Bearer(guests[0]), "1", "application/json")->status, 200);
  const int threadsBefore = ThreadCount();
  Connections listeners;
  while (listeners.size() < kStreams) {
    Connections batch;
    for (int i = 0; i < kBatch && listeners.size() + batch.size() < kStreams; ++i) {
      const Guest& g = guests[(listeners.size() + batch.size()) / kPerGuest];
      batch.push_back(std::make_unique<RawConnection>((*server)->port(), StreamRequest(hearts, g.token)));
    }
    ASSERT_TRUE(PumpUntil(batch, Has(R"("data":1})"))) << "after " << listeners.size();
    for (auto& l : batch) listeners.push_back(std::move(l));
  }
  const int threadsOpen = ThreadCount();
  ASSERT_EQ(http.Put(hearts, Bearer(guests[0]), "2", "application/json")->status, 200);
  ASSERT_TRUE(PumpUntil(listeners, Has(R"("data":2})")));
  std::printf("%zu streams: threads %d before, %d open\n", listeners.size(), threadsBefore, threadsOpen);
  EXPECT_LE(threadsOpen - threadsBefore, 16);  // a thread each took 1,000 more
}

TEST_F(ListenerLoadTest, ARefusedStreamGetsItsStatusAndItsConnectionCloses) {
  struct Case {
    std::string target, token, status;
  };
  const std::vector<Case> cases = {
      {UserPath(guests[1].uid, "box"), guests[0].token, "HTTP/1.1 403"},  // another's box
      {UserPath(guests[0].uid, "box"), "nobody.nothing", "HTTP/1.1 401"},
      {"/no-such-instance/x.json", guests[0].token, "HTTP/1.1 404"},
  };
  for (const Case& c : cases) {
    Connections one;
    one.push_back(std::make_unique<RawConnection>(server->port(), StreamRequest(c.target, c.token)));
    ASSERT_TRUE(PumpUntil(one, [](const RawConnection& l) { return l.ended; })) << c.target;
    EXPECT_TRUE(one[0]->received.starts_with(c.status)) << one[0]->received;
    EXPECT_NE(one[0]->received.find("\"error\""), std::string::npos) << one[0]->received;
  }
}

TEST_F(ListenerLoadTest, EachStreamGetsTheWritesInTheirOrder) {
  const std::string hearts = UserPath(guests[0].uid, "heartCount");
  ASSERT_EQ(Write(guests[0], hearts, "0"), 200);
  Connections listeners;
  for (int i = 0; i < 8; ++i)
    listeners.push_back(std::make_unique<RawConnection>(server->port(), StreamRequest(hearts, guests[i % 4].token)));
  ASSERT_TRUE(PumpUntil(listeners, Has(R"("data":0})")));
  constexpr int kWrites = 40;
  for (int v = 1; v <= kWrites; ++v) ASSERT_EQ(Write(guests[0], hearts, std::to_string(v)), 200);
  const std::string last = "\"data\":" + std::to_string(kWrites) + "}";
  ASSERT_TRUE(PumpUntil(listeners, Has(last)));
  for (size_t l = 0; l < listeners.size(); ++l) {
    size_t at = 0;
    for (int v = 1; v <= kWrites; ++v) {
      const size_t found = listeners[l]->received.find("\"data\":" + std::to_string(v) + "}", at);
      ASSERT_NE(found, std::string::npos) << "stream " << l << " lacks or reorders write " << v;
      at = found;
    }
  }
}

TEST_F(ListenerLoadTest, AStreamOpenedBetweenWritesStartsFromTheValueThenAndMissesNoneAfter) {
  const std::string hearts = UserPath(guests[0].uid, "heartCount");
  ASSERT_EQ(Write(guests[0], hearts, "0"), 200);
  constexpr int kWrites = 24;
  Connections listeners;
  for (int v = 1; v <= kWrites; ++v) {  // each opens while the place's other streams are served
    listeners.push_back(std::make_unique<RawConnection>(server->port(), StreamRequest(hearts, guests[v % 4].token)));
    ASSERT_EQ(Write(guests[0], hearts, std::to_string(v)), 200);
  }
  ASSERT_TRUE(PumpUntil(listeners, Has("\"data\":" + std::to_string(kWrites) + "}")));
  for (size_t l = 0; l < listeners.size(); ++l) {
    std::vector<int> seen;
    const std::regex value(R"("data":(\d+)\})");
    const std::string& text = listeners[l]->received;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), value); m != std::sregex_iterator(); ++m)
      seen.push_back(std::stoi((*m)[1]));
    ASSERT_FALSE(seen.empty());
    EXPECT_GE(seen.front(), static_cast<int>(l)) << "stream " << l << " began from a value older than its opening";
    for (size_t i = 1; i < seen.size(); ++i)
      ASSERT_EQ(seen[i], seen[i - 1] + 1) << "stream " << l << " after " << seen[i - 1];
  }
}

TEST_F(ListenerLoadTest, AListenerThatNeverReadsIsCutOffWhileAnotherKeepsUp) {
  const Guest& owner = guests[0];
  const std::string box = UserPath(owner.uid, "box");
  Connections stalled, reading;
  stalled.push_back(std::make_unique<RawConnection>(server->port(), StreamRequest(box, owner.token), 4096));
  reading.push_back(std::make_unique<RawConnection>(server->port(), StreamRequest(box, owner.token)));
  ASSERT_TRUE(PumpUntil(reading, Has("event: put")));

  // Far more than any socket buffer holds; the reader sees each value as it is written.
  const std::string filler(256 * 1024, 'x');
  for (int i = 0; i < 48; ++i) {
    const std::string mark = "\"v" + std::to_string(i) + "-";
    ASSERT_EQ(Write(owner, box, mark + filler + "\""), 200);
    ASSERT_TRUE(PumpUntil(reading, Has(mark), 5)) << "write " << i << " did not reach the reading listener in time";
    reading[0]->received.clear();
  }
  // The stalled stream ends: its socket reaches an end once the buffered bytes are read.
  const auto ended = [](const RawConnection& l) { return l.ended; };
  ASSERT_TRUE(PumpUntil(stalled, ended, 15));
  EXPECT_LT(stalled[0]->received.size(), 48 * filler.size() / 2);
}

TEST_F(ListenerLoadTest, ManyKeepAliveClientsAreAnsweredTogether) {
  // Each keeps its connection open after its answer, as the game's clients do.
  constexpr int kClients = 300;
  Connections clients;
  const auto asked = Clock::now();
  for (int i = 0; i < kClients; ++i)
    clients.push_back(
        std::make_unique<RawConnection>(server->port(), "GET /.time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  ASSERT_TRUE(PumpUntil(clients, Has("HTTP/1.1 200"), 10));
  const double ms = MsSince(asked);
  std::printf("%d keep-alive clients answered in %.0f ms\n", kClients, ms);
  EXPECT_LT(ms, 1000);  // a fixed pool of 64 took about 4 s
}

}  // namespace
}  // namespace servertest
