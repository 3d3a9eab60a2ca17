// Frame cost of 1,000 running tweens (moves, scales, rotations, colours; mixed eases, yoyo loops
// for ever). Target: under 0.5 ms a frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::anim;

namespace {

struct Tint {
  Color c;
  Color color() const { return c; }
  void set_color(Color v) { c = v; }
};

void StartTweens(int count, std::vector<Tint>& tints) {
  const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutBack, Ease::OutElastic,
                        Ease::OutBounce, Ease::InOutSine, Ease::OutExpo};
  tints.resize(count);
  for (int i = 0; i < count; ++i) {
    Transform& t = GameObject::Create("o")->transform();
    const float d = 0.5f + 0.01f * (i % 50);
    Tween tw;
    switch (i % 4) {
      case 0: tw = TweenMove(t, {float(i % 30), float(i % 17), 0}, d); break;
      case 1: tw = TweenScale(t, 1.5f, d); break;
      case 2: tw = TweenLocalRotate(t, {0, 0, 170}, d); break;
      default: tw = TweenColor(tints[i], {0.2f, 0.5f, 0.9f, 0.5f}, d); break;
    }
    tw.SetEase(eases[i % 8]).SetLoops(-1, LoopType::Yoyo);
  }
}

// Runs `frame` once per iteration and reports its mean wall time in milliseconds.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
}

// The whole App frame with 1,000 tweens and nothing else running.
void BM_FrameWithTweens(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  std::vector<Tint> tints;
  StartTweens(static_cast<int>(state.range(0)), tints);
  h.Step();
  MeasureFrames(state, [&] { app.Step(1.0 / 60); });
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The tween update alone.
void BM_TweenUpdate(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  std::vector<Tint> tints;
  StartTweens(static_cast<int>(state.range(0)), tints);
  TweenManager& m = TweenManager::Instance();
  MeasureFrames(state, [&] { m.Update(16667, 16667); });
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
