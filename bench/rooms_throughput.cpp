// Room service throughput: rooms of 15 players where every player sends remote calls to all at a
// fixed rate. Each iteration is one simulated second (60 frames) of every App and the server on
// this thread. Reported: calls delivered per simulated second, the frames from send to delivery,
// CPU per delivered call and how many simulated seconds one CPU second carries (>= 1: real time).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"

using namespace platform;
using namespace platform::rooms;

namespace {

constexpr int kPlayers = 15;
constexpr double kDt = 1.0 / 60;

struct Totals {
  int64_t delivered = 0;
  int64_t latencyFrames = 0;
};
Totals g_totals;

// The avatar's movement component: receives the walk target and the frame it was sent in.
struct Mover : Behaviour<Mover> {
  void Awake() override {
    GetComponent<NetworkView>()->On<int, Vector2>(this, "CharMoveManager", "RPCMoveToVec",
                                                  [this](const RemoteCall&, const int& sentFrame, const Vector2&) {
                                                    ++g_totals.delivered;
                                                    g_totals.latencyFrames += app().clock().frameCount() - sentFrame;
                                                  });
  }
};

GameObject* BuildAvatar() {
  GameObject* go = GameObject::Create("Character");
  go->AddComponent<NetworkView>();
  go->AddComponent<Mover>();
  return go;
}

class World {
 public:
  World(int rooms, double callsPerSecond) : callsPerSecond_(callsPerSecond), h_(kDt) {
    const auto dataDir = std::filesystem::temp_directory_path() / "brisora-bench-rooms";
    for (int r = 0; r < rooms; ++r)
      for (int p = 0; p < kPlayers; ++p) AddPlayer(dataDir, "u" + std::to_string(r) + "_" + std::to_string(p));
    for (auto& pl : players_) pl.client->ConnectUsingSettings();
    h_.RunUntil([&] { return AllReady(); }, 600);
    RoomOptions options;
    options.maxPlayers = kPlayers;
    for (size_t i = 0; i < players_.size(); ++i)
      players_[i].client->JoinOrCreateRoom("BRISORA_WORLD_IDX:" + std::to_string(i / kPlayers) + ":korean:19", options);
    h_.RunUntil([&] { return AllInRoom(); }, 600);
    for (auto& pl : players_) {
      App::Scope s(*pl.app);
      pl.view = pl.client->Instantiate("Character")->GetComponent<NetworkView>();
    }
    h_.Step(60);
  }

  // One simulated second.
  void RunSecond() {
    for (int f = 0; f < 60; ++f) {
      for (size_t i = 0; i < players_.size(); ++i) SendDue(players_[i]);
      h_.Step();
    }
  }

  RoomServer& server() { return *server_; }
  bool ok() const { return ok_; }

 private:
  struct Player {
    App* app;
    RoomClient* client;
    NetworkView* view = nullptr;
    double credit;
  };

  void AddPlayer(const std::filesystem::path& dataDir, const std::string& id) {
    AppConfig config;
    config.dataDir = dataDir;
    App& app = h_.AddApp(config);
    RoomClient& c = RoomClient::Attach(app, server_);
    c.settings().appVersion = "19";
    c.settings().userId = id;
    c.RegisterPrefab("Character", BuildAvatar);
    // Spread the players' sends over the second.
    players_.push_back({&app, &c, nullptr, static_cast<double>(players_.size() % 60) / 60});
  }

  void SendDue(Player& p) {
    p.credit += callsPerSecond_ * kDt;
    if (p.credit < 1) return;
    p.credit -= 1;
    p.view->RPC("CharMoveManager", "RPCMoveToVec", RpcTarget::All, p.app->clock().frameCount(), Vector2{1, 2});
  }

  bool AllReady() {
    for (auto& p : players_)
      if (!p.client->IsConnectedAndReady()) return false;
    return true;
  }
  bool AllInRoom() {
    ok_ = true;
    for (auto& p : players_) ok_ = ok_ && p.client->InRoom();
    return ok_;
  }

  RoomServerSettings Stepped() {
    RoomServerSettings s;
    s.clock = [this] { return h_.seconds(); };  // simulated seconds, not the wall clock
    return s;
  }

  double callsPerSecond_;
  std::shared_ptr<RoomServer> server_ = RoomServer::Create(Stepped());
  std::vector<Player> players_;  // declared before the Apps: outlives nothing it points to
  Harness h_;
  bool ok_ = false;
};

World& WorldFor(int rooms, int callsPerSecondTimes10) {
  static std::map<std::pair<int, int>, std::unique_ptr<World>> worlds;
  auto& w = worlds[{rooms, callsPerSecondTimes10}];
  if (!w) w = std::make_unique<World>(rooms, callsPerSecondTimes10 / 10.0);
  return *w;
}

void BM_Rooms(benchmark::State& state) {
  World& world = WorldFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!world.ok()) {
    state.SkipWithError("players did not all join");
    return;
  }
  g_totals = {};
  const uint64_t serverBefore = world.server().stats().delivered;
  for (auto _ : state) world.RunSecond();
  const double seconds = static_cast<double>(state.iterations());
  const double delivered = static_cast<double>(g_totals.delivered);
  state.counters["calls_per_sim_s"] = delivered / seconds;
  state.counters["server_msgs_per_sim_s"] =
      static_cast<double>(world.server().stats().delivered - serverBefore) / seconds;
  state.counters["latency_frames"] = delivered > 0 ? static_cast<double>(g_totals.latencyFrames) / delivered : 0;
  state.counters["cpu_per_call"] =
      benchmark::Counter(delivered, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["sim_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

// Args: rooms, calls a second per player x 10. 0 calls: the cost of the frames alone.
BENCHMARK(BM_Rooms)
    ->ArgNames({"rooms", "calls_x10"})
    ->Args({1, 20})
    ->Args({1, 200})
    ->Args({50, 20})
    ->Args({50, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
