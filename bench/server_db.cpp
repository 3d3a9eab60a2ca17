// Durable database writes (each answered once its commit is on disk) from 16 concurrent clients:
// over brisora-server's HTTP API, and the same writes on the embedded form (the backend's own
// operation queue, no HTTP), in one run, with their ratio. Both stores run synchronous=FULL;
// the writes in flight together share a commit. An iteration is half a second of each.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "server/BrisoraServer.h"

using platform::cloud::OpKind;
using platform::cloud::Operation;
using platform::cloud::OrderedJson;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kClients = 16;
constexpr const char* kDb = "brisora-user-0.db.local";

struct Guest {
  std::string uid, token;
};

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
    auto res = http.Put("/" + std::string(kDb) + "/users/" + guests_[c].uid + "/w/k" + std::to_string(n % 64) + ".json",
                        {{"Authorization", "Bearer " + guests_[c].token}}, std::to_string(n), "application/json");
    return res && res->status == 200;
  }
  int port() const { return server_->port(); }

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

void BM_DurableWrites(benchmark::State& state) {
  Bench bench;
  if (!bench.ok()) {
    state.SkipWithError("the server did not start");
    return;
  }
  std::vector<std::unique_ptr<httplib::Client>> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", bench.port()));
    clients.back()->set_tcp_nodelay(true);
    clients.back()->set_keep_alive(true);
  }
  uint64_t embedded = 0, http = 0;
  for (auto _ : state) {
    embedded += bench.Run(0.5, [&](int c, uint64_t n) { return bench.Embedded(c, n); });
    http += bench.Run(0.5, [&](int c, uint64_t n) { return bench.Http(*clients[c], c, n); });
  }
  const double seconds = 0.5 * static_cast<double>(state.iterations());
  state.counters["embedded_writes_per_s"] = static_cast<double>(embedded) / seconds;
  state.counters["http_writes_per_s"] = static_cast<double>(http) / seconds;
  state.counters["http_to_embedded"] = embedded ? static_cast<double>(http) / static_cast<double>(embedded) : 0;
}
BENCHMARK(BM_DurableWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
