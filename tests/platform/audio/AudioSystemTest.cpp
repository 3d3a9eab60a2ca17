/*
 * Covers how AudioSystem turns sound list entries into clips, and how the mixer plays them. The
 * first tests write a resource folder with a sound list and audio files, then check where each
 * clip came from: a file, a replacement WAV or a generated tone. The MixerTest cases need a
 * windowed App, which is given a dummy audio driver, and are skipped when no device opens. They
 * check voice ids, the cost of starting music and the memory held while streaming.
 */
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/ToneSynth.h"
#include "platform/core/Harness.h"
#include "platform/data/Resources.h"
#include "tests/platform/audio/OggEncoder.h"

using namespace platform;
using namespace platform::audio;

namespace {

// CPU time used by the calling thread alone. The difference of two readings leaves out waiting and
// work done on other threads.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A 16-bit mono WAV of `frames` samples at `rate`.
std::string Wav(int rate, int frames) {
  // WAV numbers are little-endian, so the low byte goes first whatever the byte order of the
  // machine.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const uint32_t bytes = frames * 2;
  // The RIFF size covers everything after its own 8 bytes, which is the other 36 header bytes plus
  // the data. With one channel of 16 bits a frame is 2 bytes, hence rate * 2 bytes a second.
  std::string w = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
                  u16(2) + u16(16) + "data" + u32(bytes);
  for (int i = 0; i < frames; ++i) w += u16(static_cast<uint16_t>((i % 50) * 300));
  return w;
}

void Write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  // Binary mode keeps the bytes unchanged. The temporary stream closes at the end of the
  // statement, so the file is complete before an App reads it.
  std::ofstream(p, std::ios::binary) << text;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang reports sanitizers through __has_feature and GCC through its own macros. The test for
// __has_feature stands in an outer #if because a compiler without it could not parse the call.
#define BRISORA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRISORA_SANITIZED 1
#endif

App& Windowed(Harness& h) {
  // Must come before the App is made, since SDL reads the variable when it opens audio. The final
  // 0 keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  AppConfig config;
  config.headless = false;
  return h.AddApp(config);
}

// A windowed App, whose sound goes through the mixer (to the dummy device).
struct MixerTest : ::testing::Test {
  Harness h;
  App& app = Windowed(h);
  App::Scope scope{app};
  AudioSystem& audio = AudioSystem::Of(app);
  void SetUp() override {
    // A skip here also keeps the test body from running, which matters because one test casts the
    // backend to MixerBackend without a check.
    if (audio.backend().name() != "mixer") GTEST_SKIP() << "no audio device";
  }
};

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
  // Without a usable file the clip is a tone: 0.3 s by default, 4 s for a loop, or the listed
  // length. Lost and Damaged fall back to it too. Recorded is 5513 / 22050 = 0.25002 s, within the
  // tolerance, and Unrendered takes its 0.5 s from song.wav.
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
  // 0.3 s at 44100 samples a second.
  EXPECT_EQ(beep.size(), 13230u);
  EXPECT_NE(*std::max_element(beep.begin(), beep.end()), 0);
  EXPECT_NE(ToneSynth::PitchOf("Beep"), ToneSynth::PitchOf("Theme"));
  const auto& theme = audio.Clip("Theme")->samples();
  EXPECT_EQ(theme.front(), 0);
  EXPECT_EQ(theme.back(), 0);
}

// Long Ogg clips play from their files; short ones are held decoded, as effects are.
TEST(AudioSystemTest, LongOggClipsAreStreamed) {
  Harness h;
  const auto res = h.NewTempDir();
  Write(res / "Sound/SoundList.json", R"({"data": [
      {"name": "Jingle", "file": "jingle.ogg"}, {"name": "Song", "loop": true, "file": "song.ogg"}]})");
  Write(res / "Sound/jingle.ogg", OggEncoder::Encode(OggEncoder::TestSound(2), 2));
  Write(res / "Sound/song.ogg", OggEncoder::Encode(OggEncoder::TestSound(6), 2));
  AppConfig config;
  config.resourceDir = res;
  AudioSystem& audio = AudioSystem::Of(h.AddApp(config));
  // An empty streamFile means that the clip is held decoded. The switch to streaming lies
  // somewhere between these two lengths, and a streamed clip still reports its full frame count.
  EXPECT_TRUE(audio.Clip("Jingle")->streamFile().empty());
  EXPECT_EQ(audio.Clip("Song")->streamFile().filename(), "song.ogg");
  EXPECT_EQ(audio.Clip("Song")->frames(), 6 * AudioClip::kRate);
}

TEST_F(MixerTest, WindowedAppsUseTheMixerAndItPlays) {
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
  // A negative id would mean that no voice was started.
  ASSERT_GE(old, 0);
  mixer.Stop(old);
  const int64_t fresh = mixer.Start(clip, 0, true, 1, 1);
  ASSERT_GE(fresh, 0);
  EXPECT_NE(old, fresh);
  mixer.Stop(old);
  mixer.SetVolume(old, 0);
  mixer.Stop(fresh);
}

TEST_F(MixerTest, MusicStartsAtOnceAndTheMixerHoldsOnlyItsStream) {
  auto& mixer = static_cast<MixerBackend&>(audio.backend());
  std::vector<std::string> music;  // the rendered tracks
  // Keeps only looping Ogg entries whose file can be found. Without this, an entry that fell back
  // to a tone would fail the streaming checks below.
  for (const SoundEntry& e : audio.soundList().entries())
    if (e.loop && e.file.ends_with(".ogg") && data::Resources::Instance().Resolve("Sound/" + e.file))
      music.push_back(e.name);
  if (music.empty()) GTEST_SKIP() << "music not rendered by this build";

  auto* src = GameObject::Create("music")->AddComponent<AudioSource>();
  src->set_loop(true);
  // Taken before any clip is set, so that later readings show only what the music adds.
  const size_t before = mixer.heldBytes();
  for (const std::string& name : music) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(src->SetClip(name));
    EXPECT_FALSE(src->clip()->streamFile().empty()) << "streamed";
    EXPECT_GT(src->clipLength(), 30);
    // This thread's CPU time: a loaded machine's pauses do not count, a decode of the track would.
    const double t0 = ThreadCpuSeconds();
    src->Play();  // the first play of this clip
    [[maybe_unused]] const double took = ThreadCpuSeconds() - t0;
#ifndef BRISORA_SANITIZED
    EXPECT_LT(took, 0.004) << "a quarter of a frame";
#endif
    // Waits until more than 0.2 s of sound has been streamed, so the memory is measured during
    // playback and not before the buffers exist.
    ASSERT_TRUE(h.RunUntil([&] { return mixer.StreamedFrames() > AudioClip::kRate / 5; }));
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GT(mixer.heldBytes(), before);
    // Decoded, 30 s of 16-bit sound would take over 2.5 MB even in mono, ten times this limit.
    EXPECT_LT(mixer.heldBytes() - before, 256u * 1024) << "a stream's buffers, not the decoded track";
  }

  // Paused, the stream is let go; resumed, it streams again from where it was.
  src->Pause();
  // Checked without a step in between: Pause itself must release the stream and reset the frame
  // count, so a count above 0 after UnPause proves a new stream.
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
