// A world frame: one whole game App in the world scene (drawn at 540 x 960, headless) with 14 other
// players in its room, all 15 avatars walking from goal to goal and animating. The game App's
// frame is timed, update and draw, with its heap allocations; the other players are stepped
// outside the measurement.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "game/startup/GameScenes.h"
#include "bench/CountingNew.h"
#include "bench/PeerStep.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/core/Random.h"
#include "platform/data/Json.h"
#include "platform/nav/PathFinder.h"
#include "platform/render/Renderer.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/ui/Button.h"
#include "records/online/WorldCharInfo.h"
#include "world/character/CharStartMove.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/YSortManager.h"
#include "world/layout/WorldLayout.h"

namespace {

using namespace platform;
using brisora::CharacterManager;
using brisora::CharStartMove;

constexpr int kPlayers = 15;
constexpr const char* kRoom = "BRISORA_WORLD_IDX:7:english:19";

class WorldRoom {
 public:
  WorldRoom() {
    rooms::RoomServerSettings settings;
    settings.clock = [this] { return h.seconds() + steppedSeconds_; };
    settings.trustClaimedUserIds = true;
    server_ = rooms::RoomServer::Create(std::move(settings));
    auto started = cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .lockstep = true});
    backend_ = started.value();
    BootGame();
    for (int i = 1; i < kPlayers; ++i) AddWalker(i);
    h.RunUntil([this] { return Ready(); }, 1200);
    for (int i = 0; i < kPlayers; ++i) Next(i);
    h.StepSeconds(2);  // every avatar is walking
  }

  bool ready() { return Count() == kPlayers; }
  // From now on, the measured App's allocations write their stacks to stderr.
  void TraceAllocations() { traceAllocations_ = true; }
  void Screenshot(const std::string& file) {
    App::Scope s(game());
    (void)render::Renderer::Of(game()).Screenshot(file);
  }
  App& game() { return *apps_[0]; }
  // Steps every App; the measured App's frame alone is timed and its allocations counted.
  double Step(long& allocations) {
    steppedSeconds_ += 1.0 / 60.0;
    return StepMeasuringFirst(apps_, allocations, &cpuSeconds, traceAllocations_);
  }

  double cpuSeconds = 0;  // the measured App's steps

  Harness h;

 private:
  // The game as a new guest, in room 7 of the main world.
  void BootGame() {
    AppConfig cfg;
    cfg.language = "en_US";
    cfg.keepTrace = false;  // as the game program runs
    App& app = h.AddApp(cfg);
    apps_.push_back(&app);
    {
      App::Scope s(app);
      cloud::Cloud::Attach(app, backend_);
      rooms::RoomClient::Attach(app, server_);
      render::Renderer::Create(app, {.width = 540, .height = 960});
      brisora::GameScenes::Register(app);
      app.scenes().LoadScene(brisora::GameScenes::kStartScene);
    }
    h.RunUntil([&] { return app.Find("btnAnony") != nullptr; }, 600);
    {
      App::Scope s(app);
      app.Find("btnAnony")->GetComponent<ui::Button>()->onClick.Invoke();
    }
    h.RunUntil([&] { return Scene(app) == "Custom"; }, 1200);
    {
      App::Scope s(app);
      brisora::WorldData world;
      world.Hashtag = brisora::RoomNetworkManager::WORLD_IDX;
      world.Country = "english";
      brisora::RoomNetworkManager::Instance().JoinCodeHashtagRoom(world, "7");
      region_ = brisora::RoomNetworkManager::RegionOf(brisora::LanguageManager::GetLanguageCode());
    }
    h.RunUntil([&] { return Scene(app) == "World" && Own(app); }, 1200);
  }

  // A bare player on the world's walk grid, walking its own avatar.
  void AddWalker(int i) {
    App& app = h.AddApp();
    apps_.push_back(&app);
    App::Scope s(app);
    const std::string uid = "walker" + std::to_string(i);
    rooms::RoomClient& client = rooms::RoomClient::Attach(app, server_);
    client.settings().appVersion = "19";
    client.settings().fixedRegion = region_;
    const brisora::WorldLayout* layout = brisora::WorldLayout::Current();
    SetUpWalkingPlayer(app, client, uid, layout->grid, layout->yTop, layout->yBottom,
                       {-10.0f + static_cast<float>(i % 5) * 4, -6.0f + static_cast<float>(i / 5) * 4});
    client.ConnectUsingSettings();
  }

  bool Ready() {
    for (size_t i = 1; i < apps_.size(); ++i) {
      App::Scope s(*apps_[i]);
      auto& client = rooms::RoomClient::Of(*apps_[i]);
      if (client.IsConnectedAndReady()) client.JoinRoom(kRoom);
      CharacterManager* mgr = CharacterManager::Instance();
      if (client.InRoom() && !mgr->myCharacter.get()) mgr->CreateCharacter();
    }
    return Count() == kPlayers;
  }

  int Count() {
    App::Scope s(game());
    CharacterManager* mgr = CharacterManager::Instance();
    return mgr ? static_cast<int>(mgr->characterDic.size()) : 0;
  }

  // Sends player i's avatar to a random open point; on arrival it goes on to the next.
  void Next(int i) {
    App& app = *apps_[static_cast<size_t>(i)];
    App::Scope s(app);
    const brisora::WorldLayout* layout = brisora::WorldLayout::Current();
    CharStartMove& move = moves_[static_cast<size_t>(i)];
    do {
      move.vec = {Random::Range(-12.0f, 12.0f), Random::Range(-10.0f, 10.0f)};
    } while (!layout->Walkable(move.vec));
    move.endCallback = [this, i] { Next(i); };
    if (auto* own = Own(app)) own->DoBehaviour(move);
  }

  static brisora::world::Character* Own(App& app) {
    App::Scope s(app);
    CharacterManager* mgr = CharacterManager::Instance();
    return mgr ? mgr->myCharacter.get() : nullptr;
  }
  static std::string Scene(App& app) {
    auto* scene = app.scenes().GetActiveScene();
    return scene ? scene->name() : std::string();
  }

  std::shared_ptr<rooms::RoomServer> server_;
  // Frames stepped past the harness, so the server's clock (rate limits, delays) keeps moving.
  double steppedSeconds_ = 0;
  bool traceAllocations_ = false;
  std::shared_ptr<cloud::EmbeddedBackend> backend_;
  std::string region_;
  std::vector<App*> apps_;
  std::vector<CharStartMove> moves_ = std::vector<CharStartMove>(kPlayers);
};

void BM_WorldFrame(benchmark::State& state) {
  WorldRoom room;
  if (!room.ready()) {
    state.SkipWithError("the room did not fill");
    return;
  }
  constexpr long kWarmUpFrames = 100;  // new pictures, texts and buffers settle in these
  long frames = 0, allocations = 0, steadyAllocations = 0;
  const bool stacks = std::getenv("BRISORA_ALLOCATION_STACKS") != nullptr;
  const char* shots = std::getenv("BRISORA_FRAME_SHOTS");  // a path prefix: every 150th frame drawn
  for (auto _ : state) {
    long n = 0;
    if (stacks && frames == kWarmUpFrames) room.TraceAllocations();
    state.SetIterationTime(room.Step(n));
    ++frames;
    if (shots && frames % 150 == 0) room.Screenshot(std::string(shots) + "-" + std::to_string(frames) + ".png");
    allocations += n;
    if (frames > kWarmUpFrames) steadyAllocations += n;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
  state.counters["steady_allocs_per_frame"] =
      frames > kWarmUpFrames ? static_cast<double>(steadyAllocations) / (frames - kWarmUpFrames) : 0;
  state.counters["cpu_ms_per_frame"] = frames ? room.cpuSeconds * 1000 / static_cast<double>(frames) : 0;
  state.SetLabel("15 avatars walking and animating, the game's update and draw at 540 x 960");
}
BENCHMARK(BM_WorldFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
