// Start-up to the first scene, headless on the embedded backend, every frame drawn by the headless
// renderer at 540 x 960. Fresh: a new data folder, the splash, the title, a guest sign-in and the
// ordered backend load, to the first-run scene. Returning: a player who has left the first-run road
// starts again on the same folder, to the lobby. Reports the process CPU time of each start-up, the
// longest frame and how many frames took over 16 ms, by the clock and by the main thread's CPU time
// (which other programs on a loaded machine do not stretch as much).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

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

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool InScene(platform::App& app, std::string_view name) {
  const platform::Scene* s = app.scenes().GetActiveScene();
  return s && s->name() == name;
}

bool InFirstScene(platform::App& app) { return InScene(app, "Custom") || InScene(app, "Lobby"); }

struct Figures {
  double frames = 0, loadFrames = 0, longestMs = 0, slowFrames = 0, cpu = 0;
  double longestCpuMs = 0, slowCpuFrames = 0;

  void Add(double ms, double cpuMs) {
    longestMs = std::max(longestMs, ms);
    longestCpuMs = std::max(longestCpuMs, cpuMs);
    if (ms > 16) ++slowFrames;
    if (cpuMs > 16) ++slowCpuFrames;
  }

  void Report(benchmark::State& state) const {
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["frames_after_tap"] = benchmark::Counter(loadFrames, benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_ms"] = longestMs;
    state.counters["frames_over_16ms"] = benchmark::Counter(slowFrames, benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_cpu_ms"] = longestCpuMs;
    state.counters["frames_over_16ms_cpu"] = benchmark::Counter(slowCpuFrames, benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  }
};

// One game App from the start scene on `dataDir` (empty: a new folder).
platform::App& Boot(platform::Harness& h, const std::shared_ptr<platform::cloud::EmbeddedBackend>& backend,
                    std::filesystem::path dataDir) {
  platform::AppConfig config;
  config.dataDir = std::move(dataDir);
  platform::App& app = h.AddApp(config);
  platform::App::Scope scope(app);
  platform::render::Renderer::Create(app, {.width = 540, .height = 960});
  platform::cloud::Cloud::Attach(app, backend);
  brisora::GameScenes::Register(app);
  app.scenes().LoadScene(brisora::GameScenes::kStartScene);
  return app;
}

// Steps `app` until `done`, tapping the guest sign-in when it shows (for a new player) and, once
// in the first-run scene, `thenTap` when given. Adds the frames and their times to `figures` when
// given.
void RunUntil(platform::App& app, auto done, bool signIn, Figures* figures, const char* thenTap = nullptr) {
  platform::App::Scope scope(app);
  int tapFrame = -1;
  bool tappedThen = false;
  for (int f = 0; f < 3000 && !done(app); ++f) {
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = ThreadCpuMs();
    app.Step(1.0 / 60);
    const double cpuMs = ThreadCpuMs() - cpu0;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (figures) figures->Add(ms, cpuMs);
    auto tap = [&](const char* name) {
      platform::GameObject* b = app.Find(name);
      platform::ui::Button* button = b ? b->GetComponent<platform::ui::Button>() : nullptr;
      if (button) button->onClick.Invoke();
      return button != nullptr;
    };
    if (signIn && tapFrame < 0 && tap("btnAnony")) tapFrame = app.clock().frameCount();
    if (thenTap && !tappedThen && InScene(app, "Custom")) tappedThen = tap(thenTap);
  }
  if (!figures) return;
  figures->frames += app.clock().frameCount();
  figures->loadFrames += app.clock().frameCount() - std::max(tapFrame, 0);
}

std::shared_ptr<platform::cloud::EmbeddedBackend> StartBackend(platform::Harness& h, benchmark::State& state) {
  auto backend = platform::cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .lockstep = true});
  if (!backend.ok()) state.SkipWithError(backend.error().c_str());
  return backend.ok() ? backend.value() : nullptr;
}

void BM_StartupToFirstScene(benchmark::State& state) {
  Figures figures;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    platform::Harness h;
    auto backend = StartBackend(h, state);
    if (!backend) return;
    RunUntil(Boot(h, backend, {}), InFirstScene, true, &figures);
    figures.cpu += ProcessCpuSeconds() - cpu0;
  }
  figures.Report(state);
}
BENCHMARK(BM_StartupToFirstScene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_ReturningToLobby(benchmark::State& state) {
  Figures figures;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Harness h;
    auto backend = StartBackend(h, state);
    if (!backend) return;
    // A new player who skips the first-run road lands in the lobby, the tutorial done.
    platform::App& first = Boot(h, backend, {});
    RunUntil(first, [](platform::App& app) { return InScene(app, "Lobby"); }, true, nullptr, "btnSkipTutorial");
    const std::filesystem::path dataDir = first.config().dataDir;
    h.RemoveApp(first);
    state.ResumeTiming();
    const double cpu0 = ProcessCpuSeconds();
    RunUntil(Boot(h, backend, dataDir), [](platform::App& app) { return InScene(app, "Lobby"); }, false, &figures);
    figures.cpu += ProcessCpuSeconds() - cpu0;
  }
  figures.Report(state);
}
BENCHMARK(BM_ReturningToLobby)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
