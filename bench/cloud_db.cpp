// Embedded database throughput: durable single-child writes, reads, listener fan-out to 15 Apps,
// against plain SQLite set up as the backend's store is (WAL, exclusive locking) at
// synchronous=NORMAL and FULL: an insert loop committing fixed batches, and for the durable writes
// the peer of the same pattern (bench/GroupCommitSqlite.h: the writes in flight, committed
// together as the committer wakes), run in turn with the backend, several rounds in a turning
// order.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/GroupCommitSqlite.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/Database.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/Harness.h"
#include "platform/data/Json.h"

using namespace platform;
using namespace platform::cloud;

namespace {

constexpr size_t kWindow = 512;  // operations in flight before the App steps

struct Bench {
  Harness h;
  std::shared_ptr<EmbeddedBackend> backend;
  std::vector<App*> apps;
  std::string uid;

  explicit Bench(int appCount = 1, bool fullSync = false) {
    BackendOptions o;
    o.folder = h.NewTempDir();
    o.seed = false;
    o.webServer = false;
    o.fullSync = fullSync;
    backend = *EmbeddedBackend::Start(o);
    for (int i = 0; i < appCount; ++i) {
      App& app = h.AddApp();
      Cloud::Attach(app, backend);
      App::Scope s(app);
      auto t = Auth::GetInstance().SignInAnonymouslyAsync();
      while (!t.IsCompleted()) Pump();
      apps.push_back(&app);
    }
    App::Scope s(*apps[0]);
    uid = Auth::GetInstance().CurrentUser()->userId;
  }
  void Pump() {
    backend->WaitIdle();
    h.Step(1);
  }
  DatabaseReference Ref(const std::string& child, size_t app = 0) {
    App::Scope s(*apps[app]);
    return Database::GetInstance(InstanceRole::User)->GetReference("users/" + uid + "/" + child);
  }
  template <class T>
  void Drain(std::deque<Task<T>>& inFlight, size_t keep) {
    while (inFlight.size() > keep) {
      while (!inFlight.front().IsCompleted()) h.Step(1);
      inFlight.pop_front();
    }
  }
};

// Inserts committed `batch` at a time, as the backend commits what is queued when it wakes (the
// benchmarks keep up to kWindow writes in flight and refill half of them at once).
double PlainSqliteInsertsPerSecond(int count, bool fullSync, int batch = kWindow / 2) {
  const auto dir = std::filesystem::temp_directory_path() / ("brisora-bench-sqlite-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  sqlite3* db = nullptr;
  sqlite3_open((dir / "plain.db").c_str(), &db);
  sqlite3_exec(db, fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL;"
                   "CREATE TABLE IF NOT EXISTS t(k TEXT PRIMARY KEY, v TEXT) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t VALUES(?1, ?2)", -1, &stmt, nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    if (i % batch == 0) sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const std::string v = std::to_string(i);
    sqlite3_bind_text(stmt, 1, "users/u/n", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, v.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (i % batch == batch - 1 || i == count - 1) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  std::filesystem::remove_all(dir);
  return count / seconds;
}

// The loop at both durabilities and at commit sizes from one insert to the whole refill (the
// backend's batches lie in between: what is queued when its thread wakes).
void BM_PlainSqliteInsert(benchmark::State& state) {
  const bool fullSync = state.range(0) != 0;
  const int batch = static_cast<int>(state.range(1));
  for (auto _ : state) state.counters["inserts_per_s"] = PlainSqliteInsertsPerSecond(batch == 1 ? 1000 : 5000, fullSync, batch);
  state.SetLabel(std::string(fullSync ? "synchronous=FULL" : "synchronous=NORMAL") + ", " + std::to_string(batch) +
                 " a commit");
}
BENCHMARK(BM_PlainSqliteInsert)
    ->ArgsProduct({{0, 1}, {1, 16, static_cast<int>(kWindow / 2)}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Writes kept in flight (kWindow, refilled by half) for `seconds`, every one answered (so
// committed) before the clock stops; writes a second.
double BackendRound(Bench& b, DatabaseReference& ref, int64_t& n, double seconds) {
  std::deque<Task<>> inFlight;
  const auto t0 = std::chrono::steady_clock::now();
  const auto end = t0 + std::chrono::duration<double>(seconds);
  const int64_t first = n;
  while (std::chrono::steady_clock::now() < end) {
    App::Scope s(*b.apps[0]);
    inFlight.push_back(ref.SetValueAsync(++n));
    if (inFlight.size() >= kWindow) b.Drain(inFlight, kWindow / 2);
  }
  b.Drain(inFlight, 0);
  return static_cast<double>(n - first) / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The same pattern on the plain peer.
double PeerRound(GroupCommitSqlite& peer, int64_t& n, double seconds) {
  std::deque<uint64_t> inFlight;
  const auto t0 = std::chrono::steady_clock::now();
  const auto end = t0 + std::chrono::duration<double>(seconds);
  const int64_t first = n;
  while (std::chrono::steady_clock::now() < end) {
    inFlight.push_back(peer.Queue("users/u/coin", std::to_string(++n)));
    if (inFlight.size() < kWindow) continue;
    peer.WaitFor(inFlight[kWindow / 2 - 1]);
    inFlight.erase(inFlight.begin(), inFlight.begin() + kWindow / 2);
  }
  if (!inFlight.empty()) peer.WaitFor(inFlight.back());
  return static_cast<double>(n - first) / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Rounds of the backend and the peer in turn; the ratio of each round, and of the totals.
void BM_DurableWrites(benchmark::State& state) {
  const bool fullSync = state.range(0) != 0;
  constexpr double kRoundSeconds = 0.4;
  Bench b(1, fullSync);
  auto ref = b.Ref("coin");
  const auto dir = std::filesystem::temp_directory_path() / ("brisora-bench-sqlite-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::vector<double> ratios;
  double ours = 0, theirs = 0;
  int64_t n = 0, m = 0;
  {
    GroupCommitSqlite peer(dir / "peer.db", fullSync);
    for (auto _ : state) {
      // Every other round the peer goes first, so neither side always follows the other.
      double a = 0, p = 0;
      if (ratios.size() % 2 == 0) {
        a = BackendRound(b, ref, n, kRoundSeconds);
        p = PeerRound(peer, m, kRoundSeconds);
      } else {
        p = PeerRound(peer, m, kRoundSeconds);
        a = BackendRound(b, ref, n, kRoundSeconds);
      }
      ours += a;
      theirs += p;
      ratios.push_back(a / p);
    }
  }
  std::filesystem::remove_all(dir);
  state.SetItemsProcessed(n);
  const double rounds = static_cast<double>(ratios.size());
  state.counters["writes_per_s"] = ours / rounds;
  state.counters["peer_writes_per_s"] = theirs / rounds;
  state.counters["vs_plain_sqlite"] = ours / theirs;
  state.counters["vs_plain_sqlite_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["vs_plain_sqlite_max"] = *std::max_element(ratios.begin(), ratios.end());
  state.SetLabel(fullSync ? "synchronous=FULL" : "synchronous=NORMAL");
}
BENCHMARK(BM_DurableWrites)->Arg(0)->Arg(1)->Iterations(6)->UseRealTime();

// One write at a time: the round trip from the request to its answer on the App.
void BM_DurableWriteRoundTrip(benchmark::State& state) {
  Bench b;
  auto ref = b.Ref("coin");
  int64_t n = 0;
  for (auto _ : state) {
    App::Scope s(*b.apps[0]);
    auto t = ref.SetValueAsync(++n);
    while (!t.IsCompleted()) b.Pump();
  }
  state.SetItemsProcessed(n);
}
BENCHMARK(BM_DurableWriteRoundTrip)->UseRealTime();

void BM_Reads(benchmark::State& state) {
  Bench b;
  auto ref = b.Ref("coin");
  {
    App::Scope s(*b.apps[0]);
    auto t = ref.SetValueAsync(7);
    while (!t.IsCompleted()) b.Pump();
  }
  std::deque<Task<DataSnapshot>> inFlight;
  int64_t n = 0;
  for (auto _ : state) {
    App::Scope s(*b.apps[0]);
    inFlight.push_back(ref.GetValueAsync());
    ++n;
    if (inFlight.size() >= kWindow) b.Drain(inFlight, kWindow / 2);
  }
  b.Drain(inFlight, 0);
  state.SetItemsProcessed(n);
}
BENCHMARK(BM_Reads)->UseRealTime();

// One update of many children under the player's record, then one read of them all.
void BM_UpdateAndReadChildren(benchmark::State& state) {
  Bench b;
  auto ref = b.Ref("friends");
  OrderedJson update = OrderedJson::object();
  for (int64_t i = 0; i < state.range(0); ++i) platform::data::JsonAppendNew(update, "f" + std::to_string(i), 0);
  int n = 0;
  for (auto _ : state) {
    for (auto& [key, value] : update.items()) value = n;
    ++n;
    App::Scope s(*b.apps[0]);
    auto write = ref.UpdateChildrenAsync(update);
    while (!write.IsCompleted()) b.Pump();
    auto read = ref.GetValueAsync();
    while (!read.IsCompleted()) b.Pump();
    if (!write.IsCompletedSuccessfully() || read.Result().ChildrenCount() != static_cast<size_t>(state.range(0)))
      state.SkipWithError("the update did not arrive");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateAndReadChildren)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A change seen by 15 players (one listener each): from the write to the 15th delivery.
void BM_ListenerFanOut15(benchmark::State& state) {
  constexpr int kPlayers = 15;
  Bench b(kPlayers);
  int delivered = 0;
  std::vector<ValueListener> listeners;
  for (int i = 0; i < kPlayers; ++i) {
    App::Scope s(*b.apps[i]);
    auto db = Database::GetInstance(InstanceRole::User);
    listeners.push_back(db->GetReference("users/" + b.uid + "/pTime")
                            .AddValueListener([&](const ValueChangedEvent&) { ++delivered; }));
  }
  auto ref = b.Ref("pTime");
  while (delivered < kPlayers) b.Pump();
  int64_t n = 0;
  for (auto _ : state) {
    delivered = 0;
    App::Scope s(*b.apps[0]);
    ref.SetValueAsync("03/05/2024 14:07:" + std::to_string(++n % 60));  // pTime is a short text
    while (delivered < kPlayers) b.Pump();
  }
  state.SetItemsProcessed(n * kPlayers);
  state.counters["deliveries"] = benchmark::Counter(static_cast<double>(n * kPlayers), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListenerFanOut15)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
