/*
 * Drives the sound manager through a scene of its own, with silent clips whose names reveal what
 * each audio source is playing. Start builds that scene and returns the running manager; each test
 * then plays effects or changes music, steps the clock and reads the sources back. Clip lengths
 * matter, because the choice of channel to reuse depends on how far each clip has run.
 */
#include "tower/core/managers/M_SoundManager.h"

#include <gtest/gtest.h>

#include "tests/tower/core/TowerFixture.h"

namespace towertest {
namespace {

using brisora::BGM;
using brisora::M_SoundManager;
using brisora::SFX;

// The cast drops any fraction of a sample, so a 1 s clip holds exactly kRate zero samples.
M_SoundManager::Clip Clip(const char* name, double seconds) {
  return std::make_shared<platform::audio::AudioClip>(
      name, 1, std::vector<int16_t>(static_cast<size_t>(seconds * platform::audio::AudioClip::kRate), 0));
}

class SoundManagerTest : public TowerTest {
 protected:
  M_SoundManager* Start() {
    app.scenes().Register("Sound", [](platform::Scene&) {
      auto* sound = platform::GameObject::Create("M_SoundManager")->AddComponent<M_SoundManager>();
      // BlockPop is listed twice under different clip names, so a test can tell which entry the
      // lookup takes.
      sound->sfxResources = {{SFX::BlockPop, Clip("pop", 1)},     {SFX::Clear, Clip("clear", 2)},
                             {SFX::Reward, Clip("reward", 4)},    {SFX::Capture, Clip("capture", 8)},
                             {SFX::BlockPop, Clip("pop-late", 1)}};
      sound->bgmResources = {{BGM::Lobby, Clip("lobby", 30)}, {BGM::InGame, Clip("ingame", 30)}};
      sound->ChangingSpeed = 2;  // half a second
    });
    app.scenes().LoadScene("Sound");
    h.Step(2);
    return M_SoundManager::Instance();
  }
  // A stopped source gives an empty string even if it still holds a clip, so comparing with a clip
  // name checks both at once.
  static std::string Playing(const platform::audio::AudioSource* s) {
    return s->isPlaying() && s->clip() ? s->clip()->name() : "";
  }
};

TEST_F(SoundManagerTest, AFirstRunPlaysMusicAt07AndEffectsAt1) {
  M_SoundManager* sound = Start();
  ASSERT_NE(sound, nullptr);
  EXPECT_FLOAT_EQ(sound->BGMsource->volume(), 0.7f);
  ASSERT_EQ(sound->SFXsource.size(), 3u);
  for (auto* s : sound->SFXsource) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  EXPECT_TRUE(M_SoundManager::IsOnBGM());
  EXPECT_TRUE(M_SoundManager::IsOnSFX());
  sound->ChangeSFXVolume(0);
  EXPECT_FALSE(M_SoundManager::IsOnSFX());
  // Volume 0 mutes an effect but does not skip it: the clip still occupies channel 0.
  sound->PlaySFX(SFX::Clear);
  EXPECT_EQ(Playing(sound->SFXsource[0]), "clear");
  EXPECT_FLOAT_EQ(sound->SFXsource[0]->volume(), 0);
}

TEST_F(SoundManagerTest, AFourthEffectTakesTheNonLoopingChannelFurthestThroughItsClip) {
  M_SoundManager* sound = Start();
  sound->PlaySFX(SFX::Capture);  // 8 s
  sound->PlaySFX(SFX::Reward);   // 4 s
  sound->PlaySFX(SFX::Clear);    // 2 s
  h.StepSeconds(1);               // an eighth, a quarter and half way
  sound->PlaySFX(SFX::BlockPop);
  EXPECT_EQ(Playing(sound->SFXsource[2]), "pop");  // the first table entry of an id wins
  EXPECT_EQ(Playing(sound->SFXsource[0]), "capture");
  EXPECT_TRUE(sound->IsPlayingSFX(SFX::Reward));
  sound->StopSFX(SFX::Reward);
  EXPECT_FALSE(sound->IsPlayingSFX(SFX::Reward));
}

TEST_F(SoundManagerTest, WithEveryChannelLoopingANewEffectTakesChannel0) {
  M_SoundManager* sound = Start();
  // After half a second the loops are 1/16, 1/8 and 1/4 through, so channel 2 is furthest along.
  // Taking channel 0 therefore shows the fallback and not the progress rule.
  for (SFX id : {SFX::Capture, SFX::Reward, SFX::Clear}) sound->PlaySFX(id, 1, true);
  h.StepSeconds(0.5);
  sound->PlaySFX(SFX::BlockPop);
  EXPECT_EQ(Playing(sound->SFXsource[0]), "pop");
}

TEST_F(SoundManagerTest, ASmoothChangeFadesTheOldTrackOutBeforeTheNewOneStarts) {
  M_SoundManager* sound = Start();
  sound->ChangeBGM(BGM::Lobby, false);
  EXPECT_EQ(Playing(sound->BGMsource), "lobby");
  sound->ChangeBGM(static_cast<BGM>(7), true);  // not in the table: nothing changes
  EXPECT_FALSE(sound->isChanging);
  sound->ChangeBGM(BGM::InGame, true);
  h.StepSeconds(0.25);
  EXPECT_EQ(Playing(sound->BGMsource), "lobby");
  // At speed 2, a quarter second takes off half of the volume: 0.7 * (1 - 0.25 * 2) = 0.35. The
  // tolerance allows for whole frames.
  EXPECT_NEAR(sound->BGMsource->volume(), 0.35f, 0.03f);
  ASSERT_TRUE(h.RunUntil([&] { return !sound->isChanging; }, 120));
  EXPECT_EQ(Playing(sound->BGMsource), "ingame");
  EXPECT_FLOAT_EQ(sound->BGMsource->volume(), 0.7f);
}

}  // namespace
}  // namespace towertest
