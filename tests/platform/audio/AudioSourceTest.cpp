/*
 * Checks the playback state of AudioSource without a sound device. The app uses the "silent"
 * backend, so the position in a clip follows the harness clock and a test can ask for exact times.
 * A generated clip of 0.3 s is set on the source before each test, which then plays, pauses or
 * disables it and steps frames.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::audio;

namespace {

struct AudioSourceTest : ::testing::Test {
  Harness h;  // 1/60 s frames
  App& app = h.AddApp();
  App::Scope scope{app};
  GameObject* go = GameObject::Create("speaker");
  AudioSource* src = go->AddComponent<AudioSource>();
  // One channel of zeros, 3/10 of a second long; the samples come from a function, not from a
  // buffer.
  std::shared_ptr<const AudioClip> click = std::make_shared<const AudioClip>(
      "click", 1, AudioClip::kRate * 3 / 10, [] { return std::vector<int16_t>(AudioClip::kRate * 3 / 10); });
  void SetUp() override {
    ASSERT_TRUE(click);
    src->set_clip(click);
  }
};

}  // namespace

TEST_F(AudioSourceTest, PlaysOnTheVirtualClockAndStopsAtTheEnd) {
  EXPECT_EQ(AudioSystem::Instance().backend().name(), "silent");
  EXPECT_FLOAT_EQ(src->clipLength(), 0.3f);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(src->time(), 0);
  h.StepSeconds(0.1);
  EXPECT_NEAR(src->time(), 0.1f, 1e-6);
  // Stops one frame short of 0.3 s, so the next Step is the one that ends the clip and puts the
  // time back to 0.
  h.StepSeconds(0.2 - 1.0 / 60);
  EXPECT_TRUE(src->isPlaying());
  h.Step();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0);

  src->set_loop(true);
  src->Play();
  // 0.4 s is one pass of 0.3 s and 0.1 s of the next.
  h.StepSeconds(0.4);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.1f, 1e-6);
}

TEST_F(AudioSourceTest, PitchMuteTimeAndPause) {
  src->set_pitch(2);
  src->Play();
  // At pitch 2 the 0.3 s clip is used up in 0.15 s.
  h.StepSeconds(0.15);
  EXPECT_FALSE(src->isPlaying());

  // Muted sound runs on; the time scale does not slow it.
  src->set_pitch(1);
  src->set_mute(true);
  Time::SetTimeScale(0.5f);
  src->Play();
  h.StepSeconds(0.1);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.1f, 1e-6);
  src->set_mute(false);

  src->Pause();
  // Longer than what is left of the clip, so the position could not still be 0.1 if the pause let
  // it run.
  h.StepSeconds(0.5);
  EXPECT_FALSE(src->isPlaying());
  src->UnPause();
  EXPECT_NEAR(src->time(), 0.1f, 1e-6);
  src->set_time(0.25f);
  h.StepSeconds(0.05);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
  src->set_playOnAwake(true);
  src->Play();
  go->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->Play();  // inactive: ignored
  EXPECT_FALSE(src->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(src->isPlaying());

  auto* quiet = go->AddComponent<AudioSource>();
  quiet->set_playOnAwake(false);
  quiet->set_clip(click);
  quiet->set_enabled(false);
  quiet->set_enabled(true);
  EXPECT_FALSE(quiet->isPlaying());

  // A copy takes the settings, not the playback.
  src->set_volume(0.4f);
  GameObject* copy = app.Instantiate(*go);
  auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_EQ(copied->clip(), click);
  EXPECT_FLOAT_EQ(copied->volume(), 0.4f);
}
