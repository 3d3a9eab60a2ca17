// A commit that fails (a full disk, an I/O error) takes back in memory only what its batch
// wrote: the rest of a large store stays loaded, and the failed writes and sign-ins are gone.

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "CloudFixture.h"
#include "platform/cloud/BackendHooks.h"

namespace platform::cloud::test {
namespace {

using Clock = std::chrono::steady_clock;

class FailedCommitTest : public CloudFixture {};

TEST_F(FailedCommitTest, OnlyWhatTheFailedBatchWroteIsTakenBack) {
  Start();
  const std::string db = Address(InstanceRole::Default);
  OrderedJson rows = OrderedJson::array();
  for (int i = 0; i < 100000; ++i) rows.push_back(i);
  ASSERT_TRUE(backend->AdminSet(db, "rows", rows).ok());
  ASSERT_TRUE(backend->AdminSet(db, "kept", "before").ok());
  ASSERT_TRUE(backend->AdminSet(db, "leaf", 1).ok());
  // A full load of this store, for comparison: a restart.
  const auto loading = Clock::now();
  Restart();
  const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - loading).count();
  App& app = AddPlayer();
  const std::string uid = Uid(app);

  // One failed batch: a change, a leaf that became an object, a new key, a nested removal.
  backend->hooks().FailNext(BackendHooks::kCommit, "", "the disk is full");
  const auto failing = Clock::now();
  {
    App::Scope s(app);
    auto a = Ref(app, InstanceRole::Default, "kept").SetValueAsync("after");
    auto b = Ref(app, InstanceRole::Default, "leaf/child").SetValueAsync(2);
    auto c = Ref(app, InstanceRole::Default, "fresh").SetValueAsync(3);
    auto d = Ref(app, InstanceRole::Default, "rows/7").RemoveValueAsync();
    backend->Flush();
    Await(d);
    for (const auto* t : {&a, &b, &c, &d}) EXPECT_TRUE(t->IsFaulted());
  }
  const double failedMs = std::chrono::duration<double, std::milli>(Clock::now() - failing).count();
  std::printf("a failed commit answered in %.1f ms; a full load of the store takes %.0f ms\n", failedMs, loadMs);
  EXPECT_EQ(Stored(InstanceRole::Default, "kept"), OrderedJson("before"));
  EXPECT_EQ(Stored(InstanceRole::Default, "leaf"), OrderedJson(1));
  EXPECT_EQ(Stored(InstanceRole::Default, "fresh"), OrderedJson());
  EXPECT_EQ(Stored(InstanceRole::Default, "rows/7"), OrderedJson(7));
  EXPECT_EQ(Stored(InstanceRole::Default, "rows/99999"), OrderedJson(99999));
  EXPECT_LT(failedMs, loadMs / 4);

  // A failed sign-in leaves no account or session behind; the one before stays valid.
  App& other = h.AddApp();
  Cloud::Attach(other, backend);
  backend->hooks().FailNext(BackendHooks::kCommit, "");
  {
    App::Scope s(other);
    auto t = Await(Auth::GetInstance().SignInAnonymouslyAsync());
    EXPECT_TRUE(t.IsFaulted());
  }
  App::Scope s(app);
  EXPECT_TRUE(Auth::GetInstance().IsSignedIn());
  EXPECT_TRUE(Await(Ref(app, InstanceRole::User, "users/" + uid + "/coin").SetValueAsync(5)).IsCompletedSuccessfully());
}

// Writers in flight together, with batches gathering what arrives while they wait: whatever a
// failed batch held, memory and the store agree afterwards on each writer's last answered write.
TEST_F(FailedCommitTest, AGatheringBatchThatFailsTakesBackAllItHeld) {
  Start({.gatherMicroseconds = 20000});
  const std::string db = Address(InstanceRole::Default);
  constexpr int kWriters = 8, kWrites = 60;
  std::vector<int> answered(kWriters, -1);
  std::atomic<int> failed{0}, started{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      for (int n = 0; n < kWrites; ++n) {
        if (++started == kWriters * kWrites / 2) backend->hooks().FailNext(BackendHooks::kCommit, "", "the disk is full");
        if (backend->AdminSet(db, "w/" + std::to_string(w), n).ok()) answered[w] = n;
        else ++failed;
      }
    });
  for (auto& t : writers) t.join();
  EXPECT_GT(failed.load(), 0);
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(Stored(InstanceRole::Default, "w/" + std::to_string(w)), OrderedJson(answered[w]));
  Restart();
  for (int w = 0; w < kWriters; ++w)
    EXPECT_EQ(Stored(InstanceRole::Default, "w/" + std::to_string(w)), OrderedJson(answered[w])) << "after a restart";
}

}  // namespace
}  // namespace platform::cloud::test
