// A server killed with SIGKILL in the middle of a stream of writes keeps every write it answered,
// and its store passes SQLite's integrity check.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "ServerProcess.h"
#include "ServerTestKit.h"

namespace servertest {
namespace {

std::string IntegrityOf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return result;
}

TEST(Durability, EveryAnsweredWriteSurvivesASigkill) {
  testkit::TempDir dir;
  ServerProcess server(dir / "data");
  ASSERT_TRUE(server.Start());
  constexpr int kWriters = 8;
  std::vector<Guest> guests;
  {
    httplib::Client http("127.0.0.1", server.port());
    for (int w = 0; w < kWriters; ++w) guests.push_back(SignIn(http));
  }
  std::vector<std::vector<int>> answered(kWriters);
  std::vector<std::thread> writers;
  std::atomic<int> total{0};
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      httplib::Client http("127.0.0.1", server.port());
      for (int i = 0;; ++i) {
        auto res = http.Put(UserPath(guests[w].uid, "w/k" + std::to_string(i)), Bearer(guests[w]),
                            std::to_string(i), "application/json");
        if (!res || res->status != 200) return;  // the server is gone
        answered[w].push_back(i);
        ++total;
      }
    });
  while (total < 200) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  server.Kill();
  for (auto& t : writers) t.join();

  ASSERT_TRUE(server.Start());
  httplib::Client http("127.0.0.1", server.port());
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_FALSE(guests[w].token.empty());
    auto res = http.Get(UserPath(guests[w].uid, "w"), Bearer(guests[w]));
    ASSERT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
    auto stored = platform::data::OrderedJson::parse(res->body);
    for (int i : answered[w]) EXPECT_TRUE(stored.contains("k" + std::to_string(i))) << "writer " << w << " k" << i;
  }
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_EQ(IntegrityOf(dir / "data" / "store.db"), "ok");
}

}  // namespace
}  // namespace servertest
