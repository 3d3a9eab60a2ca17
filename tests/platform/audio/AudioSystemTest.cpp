#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/ToneSynth.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::audio;

namespace {

// A 16-bit mono WAV of `frames` samples at `rate`.
std::string Wav(int rate, int frames) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const uint32_t bytes = frames * 2;
  std::string w = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
                  u16(2) + u16(16) + "data" + u32(bytes);
  for (int i = 0; i < frames; ++i) w += u16(static_cast<uint16_t>((i % 50) * 300));
  return w;
}

void Write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST(AudioSystemTest, ClipsComeFromTheSoundList) {
  Harness h;
  const auto res = h.NewTempDir();
  Write(res / "Sound/SoundList.json", R"({"data": [
      {"name": "Beep"}, {"name": "Theme", "loop": true}, {"name": "Long", "length": 1.5},
      {"name": "Recorded", "file": "rec.wav"}, {"name": "Lost", "file": "none.wav"},
      {"name": "Unrendered", "file": "song.ogg"}, {"name": "Damaged", "file": "bad.ogg"}]})");
  Write(res / "Sound/rec.wav", Wav(22050, 5513));
  Write(res / "Sound/song.wav", Wav(44100, 22050));  // stands in for the Ogg file that was not made
  Write(res / "Sound/bad.ogg", "OggS and then nothing a decoder can read");
  AppConfig config;
  config.resourceDir = res;
  App& app = h.AddApp(config);
  AudioSystem& audio = AudioSystem::Of(app);

  struct Case {
    const char* name;
    float length;
  };
  const Case cases[] = {{"Beep", 0.3f}, {"Theme", 4.0f}, {"Long", 1.5f}, {"Recorded", 0.25f}, {"Lost", 0.3f},
                        {"Unrendered", 0.5f}, {"Damaged", 0.3f}};
  for (const auto& c : cases) {
    auto clip = audio.Clip(c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_NEAR(clip->length(), c.length, 1e-4) << c.name;
    EXPECT_EQ(audio.Clip(c.name), clip);  // made once
  }
  EXPECT_FALSE(audio.Clip("Unlisted"));
  EXPECT_EQ(audio.soundList().entries().size(), 7u);

  // Generated tones sound, at a pitch taken from the name; loops start and end silent.
  const auto& beep = audio.Clip("Beep")->samples();
  EXPECT_EQ(beep.size(), 13230u);
  EXPECT_NE(*std::max_element(beep.begin(), beep.end()), 0);
  EXPECT_NE(ToneSynth::PitchOf("Beep"), ToneSynth::PitchOf("Theme"));
  const auto& theme = audio.Clip("Theme")->samples();
  EXPECT_EQ(theme.front(), 0);
  EXPECT_EQ(theme.back(), 0);
}

TEST(AudioSystemTest, WindowedAppsUseTheMixerAndItPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Harness h;
  AppConfig config;
  config.headless = false;
  App& app = h.AddApp(config);
  App::Scope scope(app);
  AudioSystem& audio = AudioSystem::Of(app);
  if (audio.backend().name() != "mixer") GTEST_SKIP() << "no audio device";

  auto* src = GameObject::Create("speaker")->AddComponent<AudioSource>();
  ASSERT_TRUE(src->SetClip("GetCoin"));
  src->set_pitch(1.5f);
  src->Play();
  src->set_time(0.1f);
  src->set_volume(0.2f);
  h.Step(3);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();

  // A voice id that ended no longer reaches the channel a newer sound took.
  AudioBackend& mixer = audio.backend();
  auto clip = audio.Clip("Click");
  const int64_t old = mixer.Start(clip, 0, false, 1, 1);
  ASSERT_GE(old, 0);
  mixer.Stop(old);
  const int64_t fresh = mixer.Start(clip, 0, true, 1, 1);
  ASSERT_GE(fresh, 0);
  EXPECT_NE(old, fresh);
  mixer.Stop(old);
  mixer.SetVolume(old, 0);
  mixer.Stop(fresh);
}
