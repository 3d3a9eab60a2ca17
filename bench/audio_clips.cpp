// Sound clips: measuring a music file at start (headers and last page only), decoding a whole
// track on its first play, and decoding a short effect.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggVorbis.h"
#include "platform/core/Harness.h"
#include "platform/data/Resources.h"

namespace {

using platform::audio::AudioClip;

struct Shipped {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};

  platform::data::Bytes Load(const std::string& file) {
    return platform::data::Resources::Instance().LoadBytes("Sound/Clips/" + file).value_or(platform::data::Bytes{});
  }
};

void Decode(benchmark::State& state, const char* file) {
  Shipped s;
  const auto bytes = s.Load(file);
  if (bytes.empty()) return state.SkipWithError("no generated clip");
  for (auto _ : state) {
    auto clip = AudioClip::FromFile(file, bytes);
    benchmark::DoNotOptimize(clip);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_DecodeMusicTrack(benchmark::State& state) { Decode(state, "LobbyBGM.ogg"); }
void BM_DecodeEffect(benchmark::State& state) { Decode(state, "GetCoin.wav"); }

void BM_MeasureMusicTrack(benchmark::State& state) {
  Shipped s;
  const auto path = platform::data::Resources::Instance().Resolve("Sound/Clips/LobbyBGM.ogg");
  if (!path) return state.SkipWithError("no generated clip");
  for (auto _ : state) {
    int64_t frames = 0;
    int channels = 0, rate = 0;
    benchmark::DoNotOptimize(platform::audio::OggVorbis::Measure(*path, frames, channels, rate));
  }
}

}  // namespace

BENCHMARK(BM_DecodeMusicTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureMusicTrack)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
