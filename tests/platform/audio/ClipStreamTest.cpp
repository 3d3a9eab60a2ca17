#include "platform/audio/ClipStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/OggVorbis.h"
#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Resources.h"

using namespace platform;
using namespace platform::audio;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BRISORA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRISORA_SANITIZED 1
#endif

constexpr const char* kMusic = "Sound/Clips/LobbyBGM.ogg";
constexpr ClipStream::DeviceFormat kStereo{AudioClip::kRate, AUDIO_S16SYS, 2};

// `frames` frames of a stream as the audio thread takes them: a device buffer at a time, the
// worker filling the ring in between.
std::vector<int16_t> Play(ClipStream& s, int64_t frames) {
  constexpr int kBuffer = 1024;
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  for (int64_t at = 0; at < frames; at += kBuffer) {
    s.Fill();
    const int64_t n = std::min<int64_t>(kBuffer, frames - at);
    s.Mix(reinterpret_cast<uint8_t*>(out.data() + at * 2), static_cast<int>(n * kStereo.frameBytes()));
  }
  return out;
}

}  // namespace

TEST(ClipStreamTest, StreamsTheFileFromAnyFrameAndLoopsWithoutASeam) {
  Harness h;
  App::Scope scope(h.AddApp());
  const auto path = data::Resources::Instance().Resolve(kMusic);
  if (!path) GTEST_SKIP() << "music not rendered by this build";
  auto bytes = data::AtomicFile::ReadBytes(*path);
  ASSERT_TRUE(bytes.ok());
  auto whole = OggVorbis::Decode(*bytes);  // decoded independently, in one go
  ASSERT_TRUE(whole.ok());
  ASSERT_EQ(whole->channels, 2);
  const auto& all = whole->samples;
  const int64_t total = static_cast<int64_t>(all.size()) / 2;
  ASSERT_GT(total, AudioClip::kRate * 10);

  struct Case {
    const char* name;
    int64_t from, frames;
    bool loop;
  };
  const Case cases[] = {
      {"from the start", 0, 20000, false},
      {"part way", total / 2 + 123, 20000, false},
      {"across the loop seam", total - 30000, 60000, true},
      {"past the end", total - 5000, 20000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int16_t> expected;
    for (int64_t i = 0; i < c.frames; ++i) {
      const int64_t f = c.loop ? (c.from + i) % total : c.from + i;
      expected.push_back(f < total ? all[f * 2] : 0);
      expected.push_back(f < total ? all[f * 2 + 1] : 0);
    }
    ClipStream s(*path, c.from, c.loop, 1, kStereo);
    const auto got = Play(s, c.frames);
    const auto diff = std::mismatch(got.begin(), got.end(), expected.begin());
    EXPECT_EQ(diff.first - got.begin(), static_cast<ptrdiff_t>(got.size())) << "first differing sample";
    EXPECT_EQ(s.ended(), !c.loop && c.from + c.frames > total);
    EXPECT_EQ(s.framesMixed(), std::min(c.frames, c.loop ? c.frames : total - c.from));
    EXPECT_LT(s.heldBytes(), 128u * 1024);
  }

  ClipStream unreadable(h.NewTempDir() / "none.ogg", 0, true, 1, kStereo);
  EXPECT_EQ(Play(unreadable, 2048), std::vector<int16_t>(4096));
  EXPECT_TRUE(unreadable.ended());
}

TEST(ClipStreamTest, MusicStartsAtOnceAndTheMixerHoldsOnlyItsStream) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Harness h;
  AppConfig config;
  config.headless = false;
  App& app = h.AddApp(config);
  App::Scope scope(app);
  AudioSystem& audio = AudioSystem::Of(app);
  if (audio.backend().name() != "mixer") GTEST_SKIP() << "no audio device";
  auto& mixer = static_cast<MixerBackend&>(audio.backend());
  std::vector<std::string> music;
  for (const SoundEntry& e : audio.soundList().entries())
    if (auto clip = audio.Clip(e.name); clip && !clip->streamFile().empty()) music.push_back(e.name);
  if (music.empty()) GTEST_SKIP() << "music not rendered by this build";

  auto* src = GameObject::Create("music")->AddComponent<AudioSource>();
  src->set_loop(true);
  const size_t before = mixer.heldBytes();
  for (const std::string& name : music) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(src->SetClip(name));
    EXPECT_GT(src->clipLength(), 30);
    const auto t0 = std::chrono::steady_clock::now();
    src->Play();  // the first play of this clip
    const auto took = std::chrono::steady_clock::now() - t0;
#ifndef BRISORA_SANITIZED
    EXPECT_LT(took, std::chrono::milliseconds(4)) << "a quarter of a frame";
#endif
    ASSERT_TRUE(h.RunUntil([&] { return mixer.StreamedFrames() > AudioClip::kRate / 5; }));
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GT(mixer.heldBytes(), before);
    EXPECT_LT(mixer.heldBytes() - before, 256u * 1024) << "a stream's buffers, not the decoded track";
  }

  // Paused, the stream is let go; resumed, it streams again from where it was.
  src->Pause();
  EXPECT_EQ(mixer.heldBytes(), before);
  EXPECT_EQ(mixer.StreamedFrames(), 0);
  src->UnPause();
  EXPECT_TRUE(h.RunUntil([&] { return mixer.StreamedFrames() > 0; }));
  src->set_volume(0.3f);
  src->set_mute(true);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_EQ(mixer.heldBytes(), before);
}
