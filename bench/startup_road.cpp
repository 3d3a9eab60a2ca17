// Start-up from a fresh data folder to the first scene, headless on the embedded backend: the
// splash, the title, a guest sign-in and the ordered backend load, every frame drawn by the
// headless renderer at 540 x 960. Reports the process CPU time of each start-up.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "game/startup/GameScenes.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"

namespace {

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

bool InFirstScene(platform::App& app) {
  const platform::Scene* s = app.scenes().GetActiveScene();
  return s && (s->name() == "Custom" || s->name() == "Lobby");
}

void BM_StartupToFirstScene(benchmark::State& state) {
  double frames = 0, loadFrames = 0, longestMs = 0, cpu = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    platform::Harness h;
    auto backend = platform::cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .lockstep = true});
    if (!backend.ok()) {
      state.SkipWithError(backend.error().c_str());
      return;
    }
    platform::App& app = h.AddApp();
    platform::App::Scope scope(app);
    platform::render::Renderer::Create(app, {.width = 540, .height = 960});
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
    cpu += ProcessCpuSeconds() - cpu0;
    frames += app.clock().frameCount();
    loadFrames += app.clock().frameCount() - tapFrame;
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["frames_after_tap"] = benchmark::Counter(loadFrames, benchmark::Counter::kAvgIterations);
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["process_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupToFirstScene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
