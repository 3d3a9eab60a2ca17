// The shop's main page, a player on the embedded backend, every frame drawn by the headless
// renderer at 540 x 960: a frame at rest, and a frame while the page scrolls (the position moves
// every frame, the decorations' ranges are tested and the masked scroll is drawn), with the heap
// allocations of those frames.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/CountingNew.h"
#include "game/startup/GameScenes.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace {

using namespace platform;

struct ShopScene {
  Harness h;
  std::shared_ptr<cloud::EmbeddedBackend> backend;
  App* app = nullptr;
  ui::ScrollRect* scroll = nullptr;

  bool Open() {
    auto started = cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .lockstep = true});
    if (!started.ok()) return false;
    backend = started.value();
    app = &h.AddApp();
    App::Scope scope(*app);
    render::Renderer::Create(*app, {.width = 540, .height = 960});
    cloud::Cloud::Attach(*app, backend);
    brisora::GameScenes::Register(*app);
    app->scenes().LoadScene(brisora::GameScenes::kStartScene);
    bool tapped = false;
    for (int f = 0; f < 3000 && !InFirstScene(); ++f) {
      app->Step(1.0 / 60);
      if (GameObject* b = app->Find("btnAnony"); b && !tapped) {
        b->GetComponent<ui::Button>()->onClick.Invoke();
        tapped = true;
      }
    }
    app->scenes().LoadScene("Shop");
    for (int f = 0; f < 120; ++f) app->Step(1.0 / 60);
    GameObject* view = app->Find("shopScroll");
    scroll = view ? view->GetComponent<ui::ScrollRect>() : nullptr;
    return scroll != nullptr;
  }
  bool InFirstScene() const {
    const Scene* s = app->scenes().GetActiveScene();
    return s && (s->name() == "Custom" || s->name() == "Lobby");
  }
};

void Frames(benchmark::State& state, bool scrolling) {
  ShopScene scene;
  if (!scene.Open()) {
    state.SkipWithError("the shop did not open");
    return;
  }
  App::Scope scope(*scene.app);
  FrameAllocations counted;
  int frame = 0;
  for (auto _ : state) {
    if (scrolling) scene.scroll->set_verticalNormalizedPosition(0.5f + 0.5f * std::sin(0.05f * static_cast<float>(frame++)));
    counted.Count([&] { scene.app->Step(1.0 / 60); });
  }
  state.counters["allocs_per_frame"] = counted.PerFrame();
}

void BM_ShopMainFrameAtRest(benchmark::State& state) { Frames(state, false); }
void BM_ShopMainFrameScrolling(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_ShopMainFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopMainFrameScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
