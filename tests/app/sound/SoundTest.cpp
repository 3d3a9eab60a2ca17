/*
 * Tests the sound components that sit beside an AudioSource on one object, using silent clips and
 * stepped time. Settings are written to the component first, InitSound then passes them to the
 * player, and PlaySound has an effect only after that. The music case checks play, mute and stop
 * on one player; the random case follows curIdx over many draws.
 */
#include "app/sound/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/sound/BGMSound.h"
#include "app/sound/RandomEffectSound.h"
#include "platform/core/Harness.h"

using namespace brisora;
using platform::audio::AudioClip;
using platform::audio::AudioSource;

namespace {

std::shared_ptr<const AudioClip> Clip(double seconds) {
  const auto frames = static_cast<int64_t>(std::llround(seconds * AudioClip::kRate));
  return std::make_shared<const AudioClip>("clip", 1, frames, [frames] { return std::vector<int16_t>(frames); });
}

// The AudioSource is added before the sound component, so a player is on the object when InitSound
// runs.
template <class T>
T* MakeSound(const char* name) {
  platform::GameObject* go = platform::GameObject::Create(name);
  go->AddComponent<AudioSource>();
  return go->AddComponent<T>();
}

}  // namespace

TEST(SoundTest, InitSoundHandsTheSettingsToThePlayerAndMusicIsNotRestartedWhilePlaying) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto* bgm = MakeSound<BGMSound>("bgm");
  bgm->clip = Clip(4);
  bgm->volume = 0.3f;
  bgm->isLoop = true;
  bgm->PlaySound();  // before InitSound: no player yet, nothing happens
  bgm->InitSound();
  AudioSource* s = bgm->audioSource();
  ASSERT_TRUE(s);
  EXPECT_EQ(bgm->soundType, SoundType::BGM);
  EXPECT_EQ(s->clip(), bgm->clip);
  EXPECT_EQ(s->volume(), 0.3f);
  EXPECT_TRUE(s->loop());
  EXPECT_FALSE(s->playOnAwake());
  EXPECT_FALSE(s->isPlaying());

  bgm->PlaySound();
  h.StepSeconds(1);
  bgm->PlaySound();
  // A second PlaySound that restarted the clip would read 0 here.
  EXPECT_NEAR(s->time(), 1.0f, 0.02f);
  bgm->Mute();
  EXPECT_TRUE(s->mute());
  EXPECT_TRUE(s->isPlaying());
  bgm->RestoreVolume();
  EXPECT_FALSE(s->mute());
  bgm->StopSound();
  EXPECT_FALSE(s->isPlaying());
}

TEST(SoundTest, RandomEffectNeverRepeatsTheLastClipAndCopesWithOneOrNoClip) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  struct Case {
    int clips;
    std::set<int> allowedFirst;
  };
  // Index 0 counts as the last clip before the first play, so two clips must start with 1 and four
  // with 1, 2 or 3. A single clip has no alternative and plays 0.
  for (const Case& c : {Case{0, {}}, Case{1, {0}}, Case{2, {1}}, Case{4, {1, 2, 3}}}) {
    auto* random = MakeSound<RandomEffectSound>("random");
    for (int i = 0; i < c.clips; ++i) random->clips.push_back(Clip(1));
    random->InitSound();
    AudioSource* s = random->audioSource();
    random->PlaySound();
    if (c.clips == 0) {
      EXPECT_FALSE(s->isPlaying());
      continue;
    }
    EXPECT_TRUE(c.allowedFirst.count(random->curIdx)) << c.clips << " clips, first " << random->curIdx;
    std::set<int> seen;
    // Enough draws to meet each clip: with four clips and even odds among the other three, one
    // given clip stays away with a chance of (2/3)^200, about 10^-35.
    for (int n = 0; n < 200; ++n) {
      const int last = random->curIdx;
      random->PlaySound();
      ASSERT_TRUE(s->isPlaying());
      EXPECT_EQ(s->clip(), random->clips[random->curIdx]);
      // A single clip has to repeat, so the rule holds from two clips up.
      if (c.clips > 1) {
        EXPECT_NE(random->curIdx, last);
      }
      seen.insert(random->curIdx);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.clips)) << "every clip comes up";
  }
}
