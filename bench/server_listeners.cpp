// Listener streams on brisora-server over real loopback sockets: N streams (from signed-in guests,
// 50 each) on one place that anyone signed in reads; an iteration is one write and the time
// until every stream has its event. Counters: the time to open the N streams, a plain GET's
// answer time while they are open, the threads the server added for them (while they open, and
// once the request pool's spare threads have idled out), the server's memory per stream at both
// times, and the write's own answer time (its commit) within an iteration.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "server/BrisoraServer.h"
#include "tests/server/RawConnections.h"

using namespace rawconnections;

namespace {

constexpr const char* kDb = "brisora-user-0.db.local";
constexpr int kStreamsPerGuest = 50;

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return 0;
}

std::string SignIn(httplib::Client& http) {
  auto res = http.Post("/.auth/anonymous", "{}", "application/json");
  if (!res || res->status != 200) return {};
  return platform::data::OrderedJson::parse(res->body, nullptr, false).value("token", std::string());
}

// As many players each read their own: the streams are read by a few client threads, so that
// the readers' own socket work does not stand in the server's time.
bool PumpInParallel(Connections& listeners, const std::function<bool(const RawConnection&)>& done) {
  constexpr size_t kReaders = 4;
  std::vector<Connections> slices(kReaders);
  for (size_t i = 0; i < listeners.size(); ++i) slices[i % kReaders].push_back(std::move(listeners[i]));
  std::atomic<bool> all{true};
  std::vector<std::thread> readers;
  for (auto& slice : slices)
    readers.emplace_back([&slice, &done, &all] {
      if (!PumpUntil(slice, done, 10)) all = false;
    });
  for (auto& r : readers) r.join();
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i] = std::move(slices[i % kReaders][i / kReaders]);
  return all;
}

void BM_ListenerFanOut(benchmark::State& state) {
  const int streams = static_cast<int>(state.range(0));
  platform::Log::SetLevel(platform::LogLevel::Warning);
  const auto folder = std::filesystem::temp_directory_path() / ("brisora-bench-listen-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  platform::server::ServerOptions o;
  o.dataDir = folder;
  o.port = 0;
  o.connectionsPerAddress = o.guestsPerAddressPerMinute = 1 << 20;  // every client is on loopback
  auto server = platform::server::BrisoraServer::Start(o);
  if (!server.ok()) return state.SkipWithError("the server did not start");
  httplib::Client http("127.0.0.1", (*server)->port());
  std::vector<std::string> tokens;
  for (int i = 0; i < (streams + kStreamsPerGuest - 1) / kStreamsPerGuest; ++i) tokens.push_back(SignIn(http));
  const std::string owner = tokens[0], uid = owner.substr(0, owner.find('.'));
  const std::string place = "/" + std::string(kDb) + "/users/" + uid + "/heartCount.json";
  const httplib::Headers auth{{"Authorization", "Bearer " + owner}};
  http.Put(place, auth, "0", "application/json");

  const int threadsBefore = ThreadCount();
  const long kbBefore = ResidentKb();
  const auto opening = Clock::now();
  Connections listeners;
  for (int i = 0; i < streams; ++i)
    listeners.push_back(
        std::make_unique<RawConnection>((*server)->port(), StreamRequest(place, tokens[i / kStreamsPerGuest])));
  if (!PumpUntil(listeners, Has(R"("data":0})"), 30)) return state.SkipWithError("not every stream opened");
  state.counters["open_all_ms"] = MsSince(opening);
  state.counters["server_threads_added"] = ThreadCount() - threadsBefore;
  state.counters["kb_per_stream"] = static_cast<double>(ResidentKb() - kbBefore) / streams;
  const auto asked = Clock::now();
  auto time = http.Get("/.time");
  state.counters["plain_get_ms"] = time && time->status == 200 ? MsSince(asked) : -1;

  // The pool's spare threads (started for the burst of openings) idle out; what stays is what
  // the open streams hold.
  const auto settled = Clock::now();
  while (ThreadCount() > threadsBefore + 16 && MsSince(settled) < 20000)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  state.counters["server_threads_held"] = ThreadCount() - threadsBefore;
  state.counters["kb_per_idle_stream"] = static_cast<double>(ResidentKb() - kbBefore) / streams;

  int value = 0;
  double answerMs = 0;
  for (auto _ : state) {
    for (auto& l : listeners) l->received.clear();
    const std::string mark = "\"data\":" + std::to_string(++value) + "}";
    const auto put = Clock::now();
    if (!http.Put(place, auth, std::to_string(value), "application/json")) return state.SkipWithError("write failed");
    answerMs += MsSince(put);
    if (!PumpInParallel(listeners, Has(mark))) return state.SkipWithError("a stream missed the write");
  }
  state.counters["write_answer_ms"] = answerMs / static_cast<double>(state.iterations());
  listeners.clear();
  server->reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListenerFanOut)->Arg(200)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
