// The studio's GIF recording: encoding 1080 x 1080 frames (palette mapping and LZW) on one
// thread, and the longest main-loop frame of a studio picture while a worker encodes a recording.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "app/widgets/UiKit.h"
#include "studio/gif/GifEncoder.h"
#include "studio/objects/StudioSpriteContainer.h"
#include "studio/scene/StudioPoolsBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/ui/EventSystem.h"

namespace {

using namespace platform;
using namespace brisora;
using render::Color32;

// Used for both width and height. The pixel count, 1,166,400, fits an int, so the index arithmetic
// in Frame can stay in int until the cast.
constexpr int kSide = 1080;

// A picture-like frame: smooth gradients with a band of fine detail that moves per frame.
std::vector<Color32> Frame(int f) {
  std::vector<Color32> px(static_cast<size_t>(kSide * kSide));
  // The seed comes from the frame number alone, so Frame(2) gives the same pixels on every call
  // while its noise differs from that of Frame(1).
  uint32_t s = 7u + static_cast<uint32_t>(f);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Advances for every pixel, inside the band or not. The unsigned arithmetic wraps by
      // definition.
      s = s * 1103515245u + 12345u;
      // Marks 60 of every 300 rows and shifts them up by 8 rows a frame: rows 0 to 59 and 300 to
      // 359 for f = 0, then 0 to 51 and 292 to 351 for f = 1.
      const bool detail = (y + f * 8) % 300 < 60;
      // Takes the top byte because the low bits of such a generator repeat after short periods.
      const uint8_t n = detail ? static_cast<uint8_t>(s >> 24) : 0;
      px[static_cast<size_t>(y * kSide + x)] = {static_cast<uint8_t>(x * 255 / kSide + n / 4),
                                                static_cast<uint8_t>(y * 255 / kSide), static_cast<uint8_t>(128 + n / 2), 255};
    }
  return px;
}

void BM_GifEncode1080Frames(benchmark::State& state) {
  std::vector<std::vector<Color32>> frames;
  for (int f = 0; f < 4; ++f) frames.push_back(Frame(f));
  size_t bytes = 0;
  for (auto _ : state) {
    // A new encoder for each iteration, so each one produces a complete GIF from the same four
    // frames.
    GifEncoder encoder(kSide, kSide, 15);
    for (const auto& frame : frames) encoder.AddFrame(frame);
    bytes = encoder.Finish().size();
    benchmark::DoNotOptimize(bytes);
  }
  // Counts frames as items, so the reported rate is frames encoded per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(frames.size()));
  state.counters["bytes_per_frame"] = static_cast<double>(bytes) / static_cast<double>(frames.size());
}
BENCHMARK(BM_GifEncode1080Frames)->Unit(benchmark::kMillisecond);

void BM_StudioFrameWhileEncoding(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  {
    App::Scope scope(app);
    ui::EventSystem::Of(app);
    auto* sprites = GameObject::Create("StudioSpriteContainer")->AddComponent<StudioSpriteContainer>();
    sprites->atlas = render::AtlasLibrary::Of(app).Get(StudioSpriteContainer::kAtlasName);
    StudioPoolsBuilder::Pools pools = StudioPoolsBuilder::Build(UiKit::Canvas("stickerCanvs", nullptr, 1), nullptr);
    h.Step(2);
    // The first two stickers get 1 and 2, the rest cycle through 3 to 8: i = 2 gives 5, i = 5
    // gives 8 and i = 6 gives 3.
    for (int i = 0; i < StudioPoolsBuilder::kStickers; ++i) pools.stickers->Spawn(i < 2 ? 1 + i : 3 + i % 6);
    h.Step(2);
  }
  // Three seconds of recording.
  std::vector<std::vector<Color32>> frames;
  // Made before timing starts, so the worker only reads finished pixels. Cycling four pictures
  // keeps neighbouring frames different, also where 3 wraps to 0.
  for (int f = 0; f < 45; ++f) frames.push_back(Frame(f % 4));
  double longestMs = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    // Atomic because the worker writes it while the main loop polls it.
    std::atomic<bool> done{false};
    std::thread worker([&] {
      GifEncoder encoder(kSide, kSide, 15);
      for (const auto& frame : frames) encoder.AddFrame(frame);
      benchmark::DoNotOptimize(encoder.Finish().size());
      // Set after Finish, so the main loop keeps stepping until the whole GIF is built.
      done = true;
    });
    App::Scope scope(app);
    while (!done) {
      const auto t0 = std::chrono::steady_clock::now();
      app.Step(1.0 / 60.0);
      const auto t1 = std::chrono::steady_clock::now();
      longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(t1 - t0).count());
      ++steps;
    }
    // The worker holds references to done and frames, and destroying a joinable std::thread ends
    // the program, so the join must come before this iteration's locals go away.
    worker.join();
  }
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["frames_stepped"] = static_cast<double>(steps);
}
// One encoding already spans the stepped frames being measured, so a single iteration is enough.
BENCHMARK(BM_StudioFrameWhileEncoding)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
