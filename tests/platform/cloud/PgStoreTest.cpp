// Two backends on one PostgreSQL database, as two servers: racing writes lose nothing, memory and
// listeners follow what the other one wrote, sign-ins made on one are known to the other.

#include "platform/cloud/PgStore.h"

#include <gtest/gtest.h>

#include <pqxx/pqxx>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "platform/cloud/Auth.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/Database.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/cloud/ValueListener.h"
#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "tests/common/PgScratch.h"

namespace platform::cloud {
namespace {

// Runs two backends in one process against a single PostgreSQL database and checks that they act
// as one store. SetUp starts `a` and `b` with the same session key, so a secret digested by one
// matches in the other. The tests write through one backend, with Run or AdminSet, and look for
// the result in the other. A write reaches the other's memory some time later, so those checks
// poll up to a deadline instead of looking once.
class PgStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp and keeps the test body from running, so the null `a` and `b`
    // are not used.
    if (!pg.available()) GTEST_SKIP() << pg.reason();
    a = Start("a");
    b = Start("b");
  }

  std::shared_ptr<EmbeddedBackend> Start(const std::string& name) {
    BackendOptions o;
    o.folder = h.NewTempDir() / name;
    o.seed = false;
    o.webServer = false;
    o.database = pg.conninfo();
    o.hashSessions = true;
    o.gamesServiceKey = std::string(64, 'a');
    // Servers of one database share the session key.
    std::filesystem::create_directories(o.folder);
    // The key has to be in place before Start below. copy_file throws if the folder is missing or
    // already holds a key file.
    std::filesystem::copy_file(sessionKey(), o.folder / SessionDigest::kKeyFileName);
    auto started = EmbeddedBackend::Start(std::move(o));
    EXPECT_TRUE(started.ok()) << started.error();
    // ASSERT cannot be used in a function that returns a value, so a failed start is recorded and
    // gives null.
    return started.ok() ? *started : nullptr;
  }
  std::filesystem::path sessionKey() {
    auto file = h.NewTempDir() / "session.key";
    // The same 64 characters on each call, so all backends here share one key. The newline is not
    // part of it: a test below digests with the 64 characters alone and expects a match.
    if (!std::filesystem::exists(file)) std::ofstream(file) << std::string(64, '7') << "\n";
    return file;
  }

  // Blocks the calling thread until the answer comes. `done` lives on this stack and is captured
  // by reference, which holds because get() does not return before the answer is set.
  static Outcome Run(EmbeddedBackend& backend, Operation op) {
    std::promise<Outcome> done;
    op.answer = [&done](Outcome o) { done.set_value(std::move(o)); };
    backend.Submit(std::move(op));
    return done.get_future().get();
  }
  static Operation Op(OpKind kind, std::string_view path, OrderedJson value = {}) {
    Operation op;
    op.kind = kind;
    // The same instance that Holds reads through `instances()[0]`; the two have to agree.
    op.instance = 0;
    op.path = *KeyPath::Parse(path);
    op.value = std::move(value);
    return op;
  }
  // Waits (real time, bounded) until `b` holds `want` at `path`.
  static bool Holds(EmbeddedBackend& backend, std::string_view path, const OrderedJson& want) {
    const std::string address = backend.instances().instances()[0].address;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      auto v = backend.AdminGet(address, path);
      if (v.ok() && *v == want) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // Members are destroyed in reverse order: the backends go first, then the harness, and the
  // scratch database last.
  testkit::PgScratch pg;
  Harness h;
  std::shared_ptr<EmbeddedBackend> a, b;
};

TEST_F(PgStoreTest, IncrementsRacingThroughTwoServersEndOnTheExactSum) {
  constexpr int kClients = 20, kEach = 15;
  std::vector<std::thread> clients;
  std::vector<std::vector<int64_t>> answered(kClients);
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      // Odd clients go through `a` and even ones through `b`, ten each. Each thread appends only
      // to its own list in `answered`, so no lock is needed.
      EmbeddedBackend& via = c % 2 ? *a : *b;
      for (int i = 0; i < kEach; ++i) {
        Outcome o = Run(via, Op(OpKind::Increment, "counters/total", 1));
        ASSERT_TRUE(o.ok()) << o.error.message;
        answered[c].push_back(o.value->get<int64_t>());
      }
    });
  for (auto& t : clients) t.join();
  std::set<int64_t> values;
  for (const auto& list : answered) values.insert(list.begin(), list.end());
  // Every increment saw the one before it: the answers are 1..N, each once.
  EXPECT_EQ(values.size(), size_t{kClients * kEach});
  // With 20 clients of 15 increments, 300 different answers and a highest of 300 leave no gap. A
  // lost update would show as two clients given the same number, and so fewer than 300 values.
  EXPECT_EQ(*values.rbegin(), kClients * kEach);
  EXPECT_TRUE(Holds(*a, "counters/total", kClients * kEach));
  EXPECT_TRUE(Holds(*b, "counters/total", kClients * kEach));
}

TEST_F(PgStoreTest, CompareAndSetRacersHaveExactlyOneWinnerEachRound) {
  constexpr int kRacers = 20, kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    const std::string path = "race/round" + std::to_string(round);
    std::vector<std::thread> racers;
    std::atomic<int> won{0};
    for (int r = 0; r < kRacers; ++r)
      racers.emplace_back([&, r] {
        // Each round has a fresh path, so the value is absent again. A racer that loses still gets
        // an ok outcome, with `committed` false.
        Operation op = Op(OpKind::CompareAndSet, path, r);  // expected absent
        Outcome o = Run(r % 2 ? *a : *b, std::move(op));
        ASSERT_TRUE(o.ok()) << o.error.message;
        if (o.committed) ++won;
      });
    for (auto& t : racers) t.join();
    EXPECT_EQ(won.load(), 1) << path;
  }
}

TEST_F(PgStoreTest, ListenerOnOneServerHearsWritesMadeThroughTheOther) {
  App& app = h.AddApp();
  Cloud::Attach(app, b);
  {
    App::Scope s(app);
    auto signedIn = Auth::GetInstance().SignInAnonymouslyAsync();
    ASSERT_TRUE(h.RunUntil([&] { return signedIn.IsCompleted(); }));
  }
  std::vector<std::string> seen;
  ValueListener listener;
  {
    App::Scope s(app);
    listener = Database::GetInstance(InstanceRole::Default)->GetReference("rooms").AddValueListener(
        [&](const ValueChangedEvent& e) {
          seen.push_back(e.databaseError ? "error" : e.snapshot.Exists() ? e.snapshot.GetRawJsonValue() : "absent");
        });
  }
  ASSERT_TRUE(h.RunUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen.back(), "absent");
  const std::string address = a->instances().instances()[0].address;
  ASSERT_TRUE(a->AdminSet(address, "rooms/r1", {{"host", "a"}}).ok());
  // Waiting for each event before the next write keeps the positions in `seen` fixed.
  ASSERT_TRUE(h.RunUntil([&] { return seen.size() >= 2; }));
  EXPECT_EQ(seen[1], R"({"r1":{"host":"a"}})");
  ASSERT_TRUE(a->AdminSet(address, "rooms/r1/host", "c").ok());
  ASSERT_TRUE(a->AdminSet(address, "other", 1).ok());  // not below the listener: not heard
  ASSERT_TRUE(h.RunUntil([&] { return seen.size() >= 3; }));
  EXPECT_EQ(seen[2], R"({"r1":{"host":"c"}})");
  // Once `b` holds "other", that write has reached it. Without this wait the count below could be
  // 3 merely because the write was still on its way.
  EXPECT_TRUE(Holds(*b, "other", 1));
  EXPECT_EQ(seen.size(), 3u);
  listener.Remove();
}

TEST_F(PgStoreTest, SignInOnOneServerIsKnownToTheOtherAndRowsOutliveBoth) {
  Operation signIn;
  signIn.kind = OpKind::SignInAnonymous;
  App& app = h.AddApp();
  auto session = a->OpenSession(app);
  signIn.session = session;
  std::promise<Outcome> done;
  signIn.answer = [&done](Outcome o) { done.set_value(std::move(o)); };
  a->Submit(std::move(signIn));
  auto future = done.get_future();
  // Steps the harness while waiting, where Run would block this thread.
  ASSERT_TRUE(h.RunUntil([&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  const Outcome o = future.get();
  ASSERT_TRUE(o.ok()) << o.error.message;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!b->ValidateSession(o.text, o.secret) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(b->ValidateSession(o.text, o.secret));
  EXPECT_FALSE(b->ValidateSession(o.text, o.secret + "x"));

  ASSERT_TRUE(Run(*a, Op(OpKind::Set, "kept/x", {{"n", 1}})).ok());
  session.reset();
  h.RemoveApp(app);
  a.reset();
  b.reset();
  // A third backend with its own folder, started after both others are gone: the row and the
  // session can only come from the database.
  auto again = Start("c");
  ASSERT_TRUE(again);
  EXPECT_TRUE(Holds(*again, "kept/x/n", 1));
  EXPECT_TRUE(again->ValidateSession(o.text, o.secret));
}

TEST_F(PgStoreTest, ASessionCommittedElsewhereIsKnownBeforeAnyAnnouncementOfIt) {
  // Rows written straight into the database announce nothing: only the store itself knows them.
  const std::string stored = SessionDigest(std::string(64, '7')).Of("s3cret");
  {
    pqxx::connection c(pg.conninfo());
    pqxx::work w(c);
    w.exec_params("INSERT INTO accounts(uid,anonymous) VALUES('quiet',true)");
    w.exec_params("INSERT INTO sessions(secret,uid) VALUES($1,'quiet')", stored);
    w.commit();
  }
  // `b` does not know the session yet; ValidateSession below still finds it, by way of the
  // database.
  EXPECT_FALSE(b->KnownSession("quiet", "s3cret"));
  const auto account = b->ValidateSession("quiet", "s3cret");
  ASSERT_TRUE(account);
  EXPECT_EQ(account->uid, "quiet");
  EXPECT_TRUE(account->anonymous);
  EXPECT_FALSE(b->ValidateSession("quiet", "s3creT"));
  EXPECT_FALSE(b->ValidateSession("other", "s3cret"));  // the session is quiet's
  {
    pqxx::connection c(pg.conninfo());
    pqxx::work w(c);
    w.exec_params("DELETE FROM sessions WHERE uid='quiet'");
    w.commit();
  }
  // The earlier success must not outlast the row: once the session is deleted, the same secret is
  // refused.
  EXPECT_FALSE(b->ValidateSession("quiet", "s3cret"));
}

}  // namespace
}  // namespace platform::cloud
