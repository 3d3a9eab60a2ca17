// What the operator of a server has: a backup taken while players write, which restores with every
// write answered before it, and health and metrics calls answered only on loopback or to the
// admin token.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "ServerProcess.h"
#include "ServerTestKit.h"
#include "server/AdminEndpoints.h"

namespace servertest {
namespace {

TEST(Operator, ABackupUnderWritesRestoresEveryWriteAnsweredBeforeIt) {
  testkit::TempDir dir;
  ServerProcess server(dir / "data");
  ASSERT_TRUE(server.Start()) << ReadAll(server.log());
  constexpr int kWriters = 8;
  std::vector<Guest> guests;
  httplib::Client http("127.0.0.1", server.port());
  for (int w = 0; w < kWriters; ++w) guests.push_back(SignIn(http));
  ASSERT_FALSE(guests.back().token.empty());
  auto put = http.Put("/.storage/Profile/" + guests[0].uid + "/256", Bearer(guests[0]), "picture", "image/png");
  ASSERT_TRUE(put && put->status == 200) << (put ? put->body : "no answer");
  // Each writer writes k0, k1, ... in turn; answered[w] counts those answered.
  std::vector<std::atomic<int>> answered(kWriters);
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      httplib::Client c("127.0.0.1", server.port());
      for (int i = 0; !stop && i < 100000; ++i) {
        auto res = c.Put(UserPath(guests[w].uid, "w/k" + std::to_string(i)), Bearer(guests[w]), std::to_string(i),
                         "application/json");
        if (!res || res->status != 200) return;
        answered[w] = i + 1;
      }
    });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto total = [&] {
    int n = 0;
    for (auto& a : answered) n += a;
    return n;
  };
  while (total() < 400 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::vector<int> before(kWriters);
  for (int w = 0; w < kWriters; ++w) before[w] = answered[w];
  const auto backup = dir / "backup";
  const pid_t tool = Spawn({BRISORA_SERVER_BIN, "backup", "--server", server.address(), backup.string()}, dir / "backup.log");
  EXPECT_EQ(WaitFor(tool, 120), 0) << ReadAll(dir / "backup.log");
  const int during = total();
  stop = true;
  for (auto& t : writers) t.join();
  EXPECT_EQ(server.Stop(), 0);

  // The restore: a server started on the backup's folder.
  ServerProcess restored(backup);
  ASSERT_TRUE(restored.Start()) << ReadAll(restored.log());
  httplib::Client back("127.0.0.1", restored.port());
  int missing = 0, checked = 0;
  for (int w = 0; w < kWriters; ++w) {
    auto res = back.Get(UserPath(guests[w].uid, "w"), Bearer(guests[w]));
    ASSERT_TRUE(res && res->status == 200) << "writer " << w << ": " << (res ? res->body : "no answer");
    const auto stored = platform::data::OrderedJson::parse(res->body);
    for (int i = 0; i < before[w]; ++i, ++checked) missing += !stored.contains("k" + std::to_string(i));
  }
  std::printf("backup under %d writers: %d writes answered before it, %d missing after the restore (%d answered by "
              "its end)\n",
              kWriters, checked, missing, during);
  EXPECT_GT(checked, 0);
  EXPECT_EQ(missing, 0);
  auto picture = back.Get("/.storage/Profile/" + guests[0].uid + "/256");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->body, "picture");
  EXPECT_EQ(restored.Stop(), 0);
}

TEST(Operator, HealthAndMetricsAnswerLoopbackAndTheAdminToken) {
  testkit::TempDir dir;
  auto server = StartServer(dir);
  ASSERT_TRUE(server);
  httplib::Client http("127.0.0.1", server->port());
  auto health = http.Get("/.health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  auto metrics = http.Get("/.metrics");
  ASSERT_TRUE(metrics);
  EXPECT_EQ(metrics->status, 200);
  for (const char* name : {"brisora_http_connections ", "brisora_listener_streams ", "brisora_room_peers ",
                           "brisora_rooms ", "brisora_room_messages_in_total ", "brisora_store_commit_seconds_max ",
                           "brisora_store_bytes "})
    EXPECT_NE(metrics->body.find(std::string("\n") + name), std::string::npos) << name << "\n" << metrics->body;

  // From elsewhere only with the token.
  auto backend = platform::cloud::EmbeddedBackend::Start(
      {.folder = dir / "other", .resourceDir = BRISORA_RESOURCE_DIR, .webServer = false});
  ASSERT_TRUE(backend.ok()) << backend.error();
  const platform::server::AdminEndpoints admin(*backend, "an-admin-token-of-enough-length",
                                               [] { return std::string("figures\n"); });
  struct Case {
    const char* peer;
    const char* token;
    int status;
  };
  for (const Case& c : {Case{"10.1.2.3", "", 403}, Case{"10.1.2.3", "a-wrong-token", 403},
                        Case{"10.1.2.3", "an-admin-token-of-enough-length", 200}, Case{"::1", "", 200},
                        Case{"::ffff:10.1.2.3", "", 403}}) {
    platform::server::RestAnswer a;
    ASSERT_TRUE(admin.Handle({.method = "GET", .path = "/.metrics", .token = c.token, .peer = c.peer}, a));
    EXPECT_EQ(a.status, c.status) << c.peer << " " << c.token;
  }
}

}  // namespace
}  // namespace servertest
