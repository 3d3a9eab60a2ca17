// Frame cost of the core loop: many updating components, many waiting routines.

#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Harness.h"

using namespace platform;

namespace {

struct Spinner : Behaviour<Spinner> {
  float angle = 0;
  void Update() override { angle += 90.0f * Time::deltaTime(); }
};

struct Owner : Behaviour<Owner> {};

// At 1/60 s a frame, 1000 s is 60000 frames, so a stepped frame normally finds this routine still
// waiting.
Routine WaitLong() {
  while (true) co_await WaitForSeconds(1000.0f);
}

// The lambda holds a reference to the caller's bool, so that bool must outlive the routine.
Routine PollFlag(const bool& flag) { co_await WaitUntil([&flag] { return flag; }); }

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("o")->AddComponent<Spinner>();
  // One untimed step, so that first-frame work of the new components stays out of the measurement.
  h.Step();
  for (auto _ : state) app.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
  // Static, so it outlives the harness and its routines; it stays false, so the polling routines
  // never finish.
  static bool flag = false;
  // Odd indices wait on time and even ones poll: 5000 of each for 10000.
  for (int i = 0; i < state.range(0); ++i)
    owner->StartCoroutine(i % 2 ? WaitLong() : PollFlag(flag));
  h.Step();
  for (auto _ : state) app.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
