// Start-up from a fresh data folder to the first scene, headless on the embedded backend: the
// splash, the title, a guest sign-in and the ordered backend load.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/startup/GameScenes.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/Harness.h"
#include "platform/ui/Button.h"

namespace {

bool InFirstScene(platform::App& app) {
  const platform::Scene* s = app.scenes().GetActiveScene();
  return s && (s->name() == "Custom" || s->name() == "Lobby");
}

void BM_StartupToFirstScene(benchmark::State& state) {
  double frames = 0, loadFrames = 0, longestMs = 0;
  for (auto _ : state) {
    platform::Harness h;
    auto backend = platform::cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .lockstep = true});
    if (!backend.ok()) {
      state.SkipWithError(backend.error().c_str());
      return;
    }
    platform::App& app = h.AddApp();
    platform::App::Scope scope(app);
    platform::cloud::Cloud::Attach(app, backend.value());
    brisora::GameScenes::Register(app);
    app.scenes().LoadScene(brisora::GameScenes::kStartScene);
    int tapFrame = -1;
    for (int f = 0; f < 3000 && !InFirstScene(app); ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      app.Step(1.0 / 60);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      longestMs = std::max(longestMs, ms);
      if (tapFrame < 0)
        if (platform::GameObject* b = app.Find("btnAnony")) {
          b->GetComponent<platform::ui::Button>()->onClick.Invoke();
          tapFrame = app.clock().frameCount();
        }
    }
    frames += app.clock().frameCount();
    loadFrames += app.clock().frameCount() - tapFrame;
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["frames_after_tap"] = benchmark::Counter(loadFrames, benchmark::Counter::kAvgIterations);
  state.counters["longest_frame_ms"] = longestMs;
}
BENCHMARK(BM_StartupToFirstScene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
