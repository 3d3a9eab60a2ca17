// The currency display's gain effect: 30 coin icons scattering and flying into the coin counter,
// stepped frame by frame with the heap allocations of those frames (the pool's icons are reused;
// what an arrival costs is the counter's new number), and the start of an effect from a warm pool.

#include <benchmark/benchmark.h>

#include "app/widgets/UiKit.h"
#include "bench/CountingNew.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "shop/wealth/WealthDisplayBuilder.h"
#include "shop/wealth/WealthUIManager.h"

namespace {

using namespace platform;
using namespace brisora;

constexpr int kIcons = 30;
constexpr int kFlightFrames = 100;  // a flight lasts at most 1.7 s, 102 frames at 60 a second

struct WealthScene {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  WealthUIManager* display = nullptr;

  WealthScene() {
    GameObject* root = GameObject::Create("DontDestroy");
    WealthDisplayBuilder::BuildUIRoot(root);
    WealthDisplayBuilder::AddCounters(UiKit::Canvas("Canvas", nullptr, 0), true);
    h.Step(2);
    display = WealthUIManager::Instance();
    Launch();
    h.Step(2 * kFlightFrames);  // every icon made and landed once
  }
  void Launch() { display->GetCoin({540, 600}, TransformViewType::SCREEN, kIcons, 10, false); }
};

void BM_WealthFlightFrame(benchmark::State& state) {
  WealthScene scene;
  FrameAllocations counted;
  long flying = 0;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % (kFlightFrames + 10) == 0) scene.Launch();
    counted.Count([&] { scene.h.Step(); });
    flying += scene.display->curSpawnCoin();
  }
  state.counters["icons_in_flight"] = static_cast<double>(flying) / static_cast<double>(counted.frames);
  state.counters["allocs_per_frame"] = counted.PerFrame();
  state.counters["pool"] = static_cast<double>(scene.display->PoolSize(WealthType::COIN));
}
BENCHMARK(BM_WealthFlightFrame)->Unit(benchmark::kMicrosecond);

void BM_WealthEffectStart(benchmark::State& state) {
  WealthScene scene;
  FrameAllocations counted;
  for (auto _ : state) {
    counted.Count([&] { scene.Launch(); });
    state.PauseTiming();
    scene.h.Step(2 * kFlightFrames);
    state.ResumeTiming();
  }
  state.counters["allocs_per_start"] = counted.PerFrame();
}
BENCHMARK(BM_WealthEffectStart)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
