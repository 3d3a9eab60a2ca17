// Durable database writes (each answered once its commit is on disk) from 16 concurrent clients:
// over brisora-server's HTTP API, the same writes on the embedded form (the backend's own
// operation queue, no HTTP), and the peer: plain SQLite committing what is queued in one
// transaction (bench/GroupCommitSqlite.h), in this process and behind the same HTTP library. All
// run synchronous=FULL; the writes in flight together share a commit. An iteration is a quarter
// of a second of each in turn, starting one side later each time (--benchmark_min_time=N runs
// about N iterations); the ratios are given over all of them and as the lowest and highest of the
// iterations (the machine's load changes between them), with the writes each commit held.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench/GroupCommitSqlite.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "server/BrisoraServer.h"

using platform::cloud::OpKind;
using platform::cloud::Operation;
using platform::cloud::OrderedJson;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kClients = 16;
constexpr double kRound = 0.25;  // seconds of one side's writes
constexpr const char* kDb = "brisora-user-0.db.local";

struct Guest {
  std::string uid, token;
};

std::string Key(const Guest& g, uint64_t n) {
  return "/" + std::string(kDb) + "/users/" + g.uid + "/w/k" + std::to_string(n % 64) + ".json";
}

class Bench {
 public:
  Bench() : folder_(std::filesystem::temp_directory_path() / ("brisora-bench-db-" + std::to_string(getpid()))) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    std::filesystem::remove_all(folder_);
    platform::server::ServerOptions o;
    o.dataDir = folder_;
    o.port = 0;
    auto s = platform::server::BrisoraServer::Start(o);
    if (!s.ok()) return;
    server_ = std::move(*s);
    gateway_ = std::make_unique<platform::server::BackendGateway>(shared(server_->backend()));
    for (int i = 0; i < kClients; ++i) guests_.push_back(SignIn());
  }
  ~Bench() {
    gateway_.reset();
    server_.reset();
    std::filesystem::remove_all(folder_);
  }
  bool ok() const { return server_ && guests_.size() == kClients && !guests_.back().token.empty(); }

  // Writes answered in `seconds` by kClients threads, through `write(client, n)`.
  uint64_t Run(double seconds, const std::function<bool(int, uint64_t)>& write) {
    std::atomic<uint64_t> done{0};
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c)
      threads.emplace_back([&, c] {
        for (uint64_t n = 0; Clock::now() < end; ++n)
          if (write(c, n)) ++done;
      });
    for (auto& t : threads) t.join();
    return done;
  }
  bool Embedded(int c, uint64_t n) {
    Operation op;
    op.kind = OpKind::Set;
    op.instance = server_->backend().instances().IndexOfAddress(kDb);
    op.path = *platform::cloud::KeyPath::Parse("users/" + guests_[c].uid + "/w/k" + std::to_string(n % 64));
    op.value = n;
    op.session = gateway_->SessionFor(guests_[c].token);
    return gateway_->Run(std::move(op)).ok();
  }
  bool Http(httplib::Client& http, int c, uint64_t n) {
    auto res = http.Put(Key(guests_[c], n), {{"Authorization", "Bearer " + guests_[c].token}}, std::to_string(n),
                        "application/json");
    return res && res->status == 200;
  }
  int port() const { return server_->port(); }
  uint64_t commits() const { return server_->backend().commitStats().commits; }
  const Guest* guests() const { return guests_.data(); }

 private:
  // The backend lives as long as the server; the gateway only borrows it.
  static std::shared_ptr<platform::cloud::EmbeddedBackend> shared(platform::cloud::EmbeddedBackend& b) {
    return std::shared_ptr<platform::cloud::EmbeddedBackend>(&b, [](auto*) {});
  }
  Guest SignIn() {
    httplib::Client http("127.0.0.1", port());
    auto res = http.Post("/.auth/anonymous", "{}", "application/json");
    if (!res || res->status != 200) return {};
    auto doc = OrderedJson::parse(res->body, nullptr, false);
    return {doc.value("uid", std::string()), doc.value("token", std::string())};
  }

  std::filesystem::path folder_;
  std::unique_ptr<platform::server::BrisoraServer> server_;
  std::unique_ptr<platform::server::BackendGateway> gateway_;
  std::vector<Guest> guests_;
};

// Keep-alive clients of one server, one per writer.
std::vector<std::unique_ptr<httplib::Client>> ClientsOf(int port) {
  std::vector<std::unique_ptr<httplib::Client>> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
    clients.back()->set_tcp_nodelay(true);
    clients.back()->set_keep_alive(true);
  }
  return clients;
}

// Rates of each side and the ratios, per iteration.
struct Samples {
  std::vector<double> ratios[2];  // over HTTP to the peer over HTTP, to the peer in-process
  uint64_t writes[4] = {};        // ours embedded, ours over HTTP, peer in-process, peer over HTTP
  uint64_t commits[4] = {};
  void Add(const uint64_t (&n)[4], const uint64_t (&c)[4]) {
    for (int i = 0; i < 4; ++i) writes[i] += n[i], commits[i] += c[i];
    ratios[0].push_back(n[3] ? static_cast<double>(n[1]) / static_cast<double>(n[3]) : 0);
    ratios[1].push_back(n[2] ? static_cast<double>(n[1]) / static_cast<double>(n[2]) : 0);
  }
  void Report(benchmark::State& state, double seconds) const {
    const char* names[4] = {"embedded_writes_per_s", "http_writes_per_s", "sqlite_writes_per_s", "sqlite_http_writes_per_s"};
    const char* rowNames[4] = {"embedded_writes_a_commit", "http_writes_a_commit", "sqlite_writes_a_commit",
                               "sqlite_http_writes_a_commit"};
    for (int i = 0; i < 4; ++i) {
      state.counters[names[i]] = static_cast<double>(writes[i]) / seconds;
      state.counters[rowNames[i]] = commits[i] ? static_cast<double>(writes[i]) / static_cast<double>(commits[i]) : 0;
    }
    state.counters["http_to_embedded"] = writes[0] ? static_cast<double>(writes[1]) / static_cast<double>(writes[0]) : 0;
    const char* ratioNames[2] = {"http_to_sqlite_http", "http_to_sqlite"};
    for (int r = 0; r < 2; ++r) {
      const auto& v = ratios[r];
      if (v.empty()) continue;
      state.counters[std::string(ratioNames[r])] = r == 0 ? static_cast<double>(writes[1]) / static_cast<double>(writes[3])
                                                          : static_cast<double>(writes[1]) / static_cast<double>(writes[2]);
      state.counters[std::string(ratioNames[r]) + "_min"] = *std::min_element(v.begin(), v.end());
      state.counters[std::string(ratioNames[r]) + "_max"] = *std::max_element(v.begin(), v.end());
    }
  }
};

void BM_DurableWrites(benchmark::State& state) {
  Bench bench;
  if (!bench.ok()) {
    state.SkipWithError("the server did not start");
    return;
  }
  const auto peerDir = std::filesystem::temp_directory_path() / ("brisora-bench-db-peer-" + std::to_string(getpid()));
  std::filesystem::remove_all(peerDir);
  std::filesystem::create_directories(peerDir);
  Samples samples;
  {
    GroupCommitSqlite inProcess(peerDir / "plain.db"), behindHttp(peerDir / "served.db");
    httplib::Server peerServer;
    const int peerPort = behindHttp.AsHttp(peerServer, 2 * kClients);
    std::thread peerThread([&] { peerServer.listen_after_bind(); });
    auto ours = ClientsOf(bench.port()), peers = ClientsOf(peerPort);
    const Guest* guests = bench.guests();
    // Each side writes for a round and tells its writes and commits; the order turns every
    // iteration, so no side always follows the same one.
    struct Side {
      std::function<uint64_t()> write, commits;
    };
    const Side sides[4] = {
        {[&] { return bench.Run(kRound, [&](int c, uint64_t i) { return bench.Embedded(c, i); }); },
         [&] { return bench.commits(); }},
        {[&] { return bench.Run(kRound, [&](int c, uint64_t i) { return bench.Http(*ours[c], c, i); }); },
         [&] { return bench.commits(); }},
        {[&] {
           return bench.Run(kRound, [&](int c, uint64_t i) {
             inProcess.Write(Key(guests[c], i), std::to_string(i));
             return true;
           });
         },
         [&] { return inProcess.commits(); }},
        {[&] {
           return bench.Run(kRound, [&](int c, uint64_t i) {
             auto res = peers[c]->Put(Key(guests[c], i), {{"Authorization", "Bearer " + guests[c].token}},
                                      std::to_string(i), "application/json");
             return res && res->status == 200;
           });
         },
         [&] { return behindHttp.commits(); }},
    };
    size_t turn = 0;
    for (auto _ : state) {
      uint64_t n[4], c[4];
      for (size_t k = 0; k < 4; ++k) {
        const Side& side = sides[(turn + k) % 4];
        const uint64_t before = side.commits();
        n[(turn + k) % 4] = side.write();
        c[(turn + k) % 4] = side.commits() - before;
      }
      ++turn;
      samples.Add(n, c);
    }
    peerServer.stop();
    peerThread.join();
  }
  std::filesystem::remove_all(peerDir);
  samples.Report(state, kRound * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DurableWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
