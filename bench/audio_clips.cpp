// Sound clips: measuring a music file at start (headers and last page only), decoding a whole
// track (what tools do; playback streams instead) and a short effect; starting a streamed track
// on the mixer, the stream's cost per 10 ms of sound, and the bytes a playing track holds.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipStream.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/OggVorbis.h"
#include "platform/core/Harness.h"
#include "platform/data/Resources.h"

namespace {

using platform::audio::AudioClip;
using platform::audio::ClipStream;
using platform::audio::MixerBackend;

constexpr int k10ms = AudioClip::kRate / 100;
constexpr ClipStream::DeviceFormat kStereo{AudioClip::kRate, AUDIO_S16SYS, 2};
const size_t kTenMsBytes = static_cast<size_t>(k10ms) * kStereo.frameBytes();

struct Shipped {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};

  platform::data::Bytes Load(const std::string& file) {
    return platform::data::Resources::Instance().LoadBytes("Sound/Clips/" + file).value_or(platform::data::Bytes{});
  }
  std::filesystem::path Path(const std::string& file) {
    return platform::data::Resources::Instance().Resolve("Sound/Clips/" + file).value_or(std::filesystem::path{});
  }
  // The shipped track streamed to a stereo device at `pitch`, looping; null without the clip.
  std::unique_ptr<ClipStream> Stream(float pitch) {
    const auto path = Path("LobbyBGM.ogg");
    return path.empty() ? nullptr : std::make_unique<ClipStream>(path, 0, true, pitch, kStereo);
  }
  // The track as the sound list makes it: measured, streamed from its file.
  std::shared_ptr<const AudioClip> Music(const std::string& file) {
    int64_t frames = 0;
    int channels = 0, rate = 0;
    const auto path = Path(file);
    if (path.empty() || !platform::audio::OggVorbis::Measure(path, frames, channels, rate)) return nullptr;
    return std::make_shared<const AudioClip>(file, channels, frames, nullptr, path);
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
  const auto path = s.Path("LobbyBGM.ogg");
  if (path.empty()) return state.SkipWithError("no generated clip");
  for (auto _ : state) {
    int64_t frames = 0;
    int channels = 0, rate = 0;
    benchmark::DoNotOptimize(platform::audio::OggVorbis::Measure(path, frames, channels, rate));
  }
}

std::unique_ptr<MixerBackend> OpenMixer() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return MixerBackend::Open();
}

// The main thread's call that starts a track (timed alone; each start is stopped untimed).
void BM_StartMusicStream(benchmark::State& state) {
  Shipped s;
  const auto clip = s.Music("LobbyBGM.ogg");
  auto mixer = OpenMixer();
  if (!clip || !mixer) return state.SkipWithError("no generated clip or no audio device");
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int64_t voice = mixer->Start(clip, 0, true, 0.5f, 1);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    mixer->Stop(voice);
  }
}

// Decoding and converting 10 ms of sound into the ring, and the audio thread mixing it out.
void BM_StreamPer10ms(benchmark::State& state) {
  Shipped s;
  const auto stream = s.Stream(static_cast<float>(state.range(0)) / 100);
  if (!stream) return state.SkipWithError("no generated clip");
  std::vector<uint8_t> out(kTenMsBytes);
  for (auto _ : state) {
    stream->Fill();
    stream->Mix(out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
}

// The audio thread's share alone: 10 ms out of a filled ring.
void BM_MixCallbackPer10ms(benchmark::State& state) {
  Shipped s;
  const auto stream = s.Stream(1);
  if (!stream) return state.SkipWithError("no generated clip");
  std::vector<uint8_t> out(kTenMsBytes);
  for (auto _ : state) {
    if (stream->framesMixed() % (ClipStream::kRingFrames / 2) < k10ms) {
      state.PauseTiming();
      stream->Fill();
      state.ResumeTiming();
    }
    stream->Mix(out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
}

// What a playing track holds: the mixer's count, and the heap it took (decoder state included).
void BM_BytesPerPlayingTrack(benchmark::State& state) {
  Shipped s;
  const auto clip = s.Music("LobbyBGM.ogg");
  auto mixer = OpenMixer();
  if (!clip || !mixer) return state.SkipWithError("no generated clip or no audio device");
  auto heap = [] {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
  };
  mixer->Stop(mixer->Start(clip, 0, true, 0.5f, 1));  // the worker thread is made once
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (auto _ : state) {
    const size_t heapBefore = heap();
    const int64_t voice = mixer->Start(clip, 0, true, 0.5f, 1);
    while (mixer->StreamedFrames() < AudioClip::kRate / 10) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    state.counters["mixer_bytes"] = static_cast<double>(mixer->heldBytes());
    state.counters["heap_bytes"] = static_cast<double>(heap() - heapBefore);
    state.counters["decoded_track_bytes"] = static_cast<double>(clip->frames() * clip->channels() * 2);
    mixer->Stop(voice);
  }
}

}  // namespace

BENCHMARK(BM_DecodeMusicTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureMusicTrack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartMusicStream)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreamPer10ms)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixCallbackPer10ms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BytesPerPlayingTrack)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
