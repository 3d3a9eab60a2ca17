// World avatars walking: 15 players in one room on one room server, each owner sending its avatar
// to a new point of a 48 x 32 walk grid (with walls) whenever it arrives. Measured on one client:
// its frame with 15 avatar copies walking, idling, blinking and playing their walk and idle
// animations, update only and with drawing at 540 x 960 headless, with the heap allocations of that
// frame; and the walk step alone (CharMoveManager::Update of 15 walking avatars), which must not
// allocate.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingNew.h"
#include "bench/PeerStep.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/core/Random.h"
#include "platform/data/Json.h"
#include "platform/nav/PathFinder.h"
#include "platform/nav/WalkGrid.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "records/online/WorldCharInfo.h"
#include "world/character/CharMoveManager.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/YSortManager.h"

namespace {

using namespace platform;
using brisora::CharacterManager;
using brisora::CharMoveManager;
using brisora::CharStartMove;
namespace world = brisora::world;

constexpr int kPlayers = 15;

nav::WalkGrid Grid() {
  std::vector<std::string> rows(32, std::string(48, '.'));
  for (int y = 6; y < 26; ++y) rows[static_cast<size_t>(y)][16] = rows[static_cast<size_t>(y)][32] = '#';
  for (int x = 4; x < 44; ++x) rows[16][static_cast<size_t>(x)] = x % 12 == 0 ? '.' : '#';
  return nav::WalkGrid::FromRows({-24, -16}, 1.0f, rows).value();
}

// The players of one room, each walking its own avatar from goal to goal.
class WalkingRoom {
 public:
  explicit WalkingRoom(bool draw = false) {
    rooms::RoomServerSettings settings;
    settings.clock = [this] { return h.seconds() + steppedSeconds_; };
    settings.trustClaimedUserIds = true;
    server_ = rooms::RoomServer::Create(std::move(settings));
    moves_.resize(kPlayers);
    for (int i = 0; i < kPlayers; ++i) AddPlayer(i);
    if (draw) AddView();
    h.RunUntil([this] { return Ready(); }, 1200);
    for (int i = 0; i < kPlayers; ++i) Next(i);
    h.StepSeconds(2);  // every copy is walking
  }

  App& observer() { return *apps_[0]; }
  // Steps every App; the measured App's frame alone is timed and its allocations counted.
  double Step(long& allocations) {
    steppedSeconds_ += 1.0 / 60.0;
    return StepMeasuringFirst(apps_, allocations);
  }
  std::vector<CharMoveManager*> ObservedWalkers() {
    std::vector<CharMoveManager*> out;
    App::Scope s(observer());
    for (auto& [uid, c] : CharacterManager::Instance()->characterDic) out.push_back(c->charMoveMgr.get());
    return out;
  }

  Harness h;

 private:
  // The observer's screen: the whole grid in view.
  void AddView() {
    App::Scope s(observer());
    render::Renderer::Create(observer(), {.width = 540, .height = 960});
    auto* cam = GameObject::Create("Main Camera")->AddComponent<render::Camera>();
    cam->gameObject()->set_tag("MainCamera");
    cam->set_orthographicSize(18.5f);
    cam->transform().set_localPosition({0, 0, -1000});
  }
  void AddPlayer(int i) {
    App& app = h.AddApp();
    apps_.push_back(&app);
    App::Scope s(app);
    const std::string uid = "walker" + std::to_string(i);
    rooms::RoomClient& client = rooms::RoomClient::Attach(app, server_);
    client.settings().appVersion = "19";
    SetUpWalkingPlayer(app, client, uid, Grid(), 16, -16,
                       {-20.0f + static_cast<float>(i % 5) * 2, -12.0f + static_cast<float>(i / 5) * 2});
    client.ConnectUsingSettings();
  }
  bool Ready() {
    bool all = true;
    for (App* app : apps_) {
      App::Scope s(*app);
      auto& client = rooms::RoomClient::Of(*app);
      if (client.IsConnectedAndReady()) {
        rooms::RoomOptions o;
        o.maxPlayers = kPlayers;
        o.publishUserId = true;
        client.JoinOrCreateRoom("X:7:en:19", o);
      }
      CharacterManager* mgr = CharacterManager::Instance();
      if (client.InRoom() && !mgr->myCharacter.get()) mgr->CreateCharacter();
      all = all && mgr->characterDic.size() == kPlayers;
    }
    return all;
  }
  // Sends player i's avatar to a random open point; on arrival it goes on to the next.
  void Next(int i) {
    App::Scope s(*apps_[static_cast<size_t>(i)]);
    CharStartMove& move = moves_[static_cast<size_t>(i)];
    move.vec = {Random::Range(-22.0f, 22.0f), Random::Range(-14.0f, 14.0f)};
    move.endCallback = [this, i] { Next(i); };
    CharacterManager::Instance()->myCharacter->DoBehaviour(move);
  }

  std::shared_ptr<rooms::RoomServer> server_;
  // Frames stepped past the harness, so the server's clock (rate limits, delays) keeps moving.
  double steppedSeconds_ = 0;
  std::vector<App*> apps_;
  std::vector<CharStartMove> moves_;
};

void BM_WorldFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  WalkingRoom room(draw);
  long frames = 0, allocations = 0, framesWithout = 0;
  for (auto _ : state) {
    long n = 0;
    state.SetIterationTime(room.Step(n));
    ++frames;
    allocations += n;
    framesWithout += n == 0;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
  state.counters["frames_without_alloc"] = frames ? static_cast<double>(framesWithout) / frames : 0;
  state.SetLabel(draw ? "15 avatars walking and animating, one client's update and draw"
                      : "15 avatars walking and animating, one client's update");
}
BENCHMARK(BM_WorldFrame)->Arg(0)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame)->Arg(1)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// The walk step of 15 avatars along long zigzag paths (no arrival inside the measurement).
void BM_WalkStep(benchmark::State& state) {
  WalkingRoom room;
  App::Scope scope(room.observer());
  std::vector<CharMoveManager*> walkers = room.ObservedWalkers();
  for (CharMoveManager* w : walkers) {
    w->path.clear();
    for (int k = 0; k < 4000; ++k) w->path.push_back({k % 2 ? 10.0f : -10.0f, k % 2 ? 5.0f : -5.0f, 0});
    w->currentWayPoint = 0;
    w->isMoving = true;
  }
  const long before = gAllocations.load();
  long steps = 0;
  for (auto _ : state) {
    for (CharMoveManager* w : walkers) {
      if (w->currentWayPoint >= static_cast<int>(w->path.size()) - 1) w->currentWayPoint = 0;
      w->Update();
    }
    ++steps;
  }
  const long allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] = steps ? static_cast<double>(allocations) / steps : 0;
  if (allocations != 0) state.SkipWithError("the walk step allocated");
  state.SetLabel("15 avatars");
}
BENCHMARK(BM_WalkStep)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
