/*
 * Drives SoundManager with hand-made records and silent clips, and reads the outcome from its one
 * music player, its five effect players and the app's "sound " trace lines. Time moves only when
 * the harness steps, so playback positions can be compared with the seconds stepped. The later
 * tests cover the stored mute switches across two apps sharing a data directory, the choice of the
 * live service that a tapped button reaches, and the records built from the shipped sound list.
 */
#include "app/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/sound/EffectSoundButton.h"
#include "app/sound/SoundMuteSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Harness.h"
#include "tests/common/Finger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Canvas.h"

using namespace brisora;
using platform::audio::AudioClip;
using platform::audio::AudioSource;
using Resource = SoundManager::SoundResource;

namespace {

// A silent mono clip of the given length, rounded to whole frames. The sample function captures
// the frame count by value, so it stays valid after this helper returns.
std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
  const auto frames = static_cast<int64_t>(std::llround(seconds * AudioClip::kRate));
  return std::make_shared<const AudioClip>(name, 1, frames, [frames] { return std::vector<int16_t>(frames); });
}

Resource Record(SoundName id, SoundType type, std::shared_ptr<const AudioClip> clip, float pitch = 1,
                bool loop = false) {
  Resource r;
  r.sName = id;
  r.sType = type;
  r.audio = std::move(clip);
  r.pitch = pitch;
  r.isLoop = loop;
  return r;
}

// Members are initialised in the order declared, and sound is created inside scope, so it has to
// stay below h, app and scope.
struct SoundManagerTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  SoundManager* sound = platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();

  AudioSource* Effect(int i) const { return sound->sEffectSource()[i].get(); }
  std::vector<std::string> SoundLines() const { return app.trace().Matching("sound "); }
};

}  // namespace

TEST_F(SoundManagerTest, SameMusicKeepsPlayingAndAnotherIdRestartsTheMusicPlayer) {
  auto lobby = Clip("LobbyBGM", 8), inGame = Clip("InGameBGM", 8);
  // The wanted record sits between two decoys with the same id: an effect record before it and a
  // second music record after it. Matching by id alone would pick the first, and letting the last
  // match win would pick the third.
  sound->soundResources = {Record(SoundName::LobbyBGM, SoundType::EFFECT, Clip("not music", 8)),
                           Record(SoundName::LobbyBGM, SoundType::BGM, lobby, 1, true),
                           Record(SoundName::LobbyBGM, SoundType::BGM, Clip("later record", 8)),
                           Record(SoundName::InGameBGM, SoundType::BGM, inGame, 1, true)};
  AudioSource* music = sound->sBGMSource();
  sound->PlaySound(SoundName::LobbyBGM, SoundType::BGM);
  EXPECT_EQ(music->clip(), lobby) << "the first music record of the id wins";
  EXPECT_TRUE(music->loop());
  h.StepSeconds(1);

  sound->PlaySound(SoundName::LobbyBGM, SoundType::BGM);
  sound->PlaySound(SoundName::Click, SoundType::BGM);  // no music record: the music plays on
  EXPECT_TRUE(music->isPlaying());
  // A restart would put the time back near 0. The tolerance allows for the second being made of
  // whole steps.
  EXPECT_NEAR(music->time(), 1.0f, 0.02f) << "not restarted";

  sound->PlaySound(SoundName::InGameBGM, SoundType::BGM);
  EXPECT_EQ(music->clip(), inGame);
  EXPECT_EQ(music->time(), 0);
  ASSERT_TRUE(sound->curBGMResource());
  EXPECT_EQ(sound->curBGMResource()->sName, SoundName::InGameBGM);

  // The pitch form restarts even the current music, with the record's own pitch, and leaves the
  // current record alone.
  h.StepSeconds(1);
  sound->PlaySound(SoundName::InGameBGM, SoundType::BGM, 2.0f);
  EXPECT_EQ(music->time(), 0);
  EXPECT_EQ(music->pitch(), 1);
  EXPECT_EQ(sound->curBGMResource()->sName, SoundName::InGameBGM);

  // Five calls leave three lines: the repeated LobbyBGM and the Click without a music record start
  // nothing, while the pitch form adds a second InGameBGM line.
  EXPECT_EQ(SoundLines(), (std::vector<std::string>{"sound LobbyBGM BGM", "sound InGameBGM BGM", "sound InGameBGM BGM"}));
}

TEST_F(SoundManagerTest, EffectsLayerOverlapAndCutOffThePlayerFurthestThroughItsClip) {
  auto first = Clip("first", 1), second = Clip("second", 1), lobby = Clip("LobbyBGM", 8);
  auto longClip = Clip("long", 2), shortClip = Clip("short", 1), click = Clip("click", 1);
  // The two PopUp records are kept apart by a music record, so finding both takes a walk through
  // the whole list and not just a look at the neighbour.
  sound->soundResources = {Record(SoundName::PopUp, SoundType::EFFECT, first),
                           Record(SoundName::LobbyBGM, SoundType::BGM, lobby, 1, true),
                           Record(SoundName::PopUp, SoundType::EFFECT, second, 0.5f),
                           Record(SoundName::PlumClear, SoundType::EFFECT, longClip),
                           Record(SoundName::PlumBlockPop, SoundType::EFFECT, shortClip),
                           Record(SoundName::Click, SoundType::EFFECT, click)};
  // Two records of one id sound together, in list order, each with its own settings.
  sound->PlaySound(SoundName::PopUp, SoundType::EFFECT);
  EXPECT_EQ(Effect(0)->clip(), first);
  EXPECT_EQ(Effect(1)->clip(), second);
  EXPECT_EQ(Effect(1)->pitch(), 0.5f);
  // A music id asked for as an effect plays once on an effect player; the music is untouched.
  sound->PlaySound(SoundName::LobbyBGM, SoundType::EFFECT);
  EXPECT_EQ(Effect(2)->clip(), lobby);
  EXPECT_FALSE(Effect(2)->loop());
  EXPECT_FALSE(sound->sBGMSource()->isPlaying());
  EXPECT_FALSE(sound->curBGMResource());
  // The pitch form gives the caller's pitch to every matching effect.
  sound->PlaySound(SoundName::PopUp, SoundType::EFFECT, 1.1f);
  EXPECT_EQ(Effect(3)->pitch(), 1.1f);
  EXPECT_EQ(Effect(4)->pitch(), 1.1f);
  // Each started player writes a line: two for PopUp, one for LobbyBGM as an effect and two for
  // PopUp with a pitch.
  EXPECT_EQ(SoundLines().size(), 5u);
  // The longest sound is the 8 s lobby clip; the 1 s clip at pitch 0.5 needs 2 s. After this the
  // five players are free and filling starts at player 0 again.
  h.StepSeconds(8.5);  // all done

  // Player 0 is 2 s long, players 1-4 are 1 s: after 0.5 s players 1-4 tie at half way.
  sound->PlaySound(SoundName::PlumClear, SoundType::EFFECT);
  // Four short clips take players 1 to 4, so the next effect finds no free player and has to cut
  // one off.
  for (int i = 0; i < 4; ++i) sound->PlaySound(SoundName::PlumBlockPop, SoundType::EFFECT);
  h.StepSeconds(0.5);
  // At 0.5 s player 0 is a quarter through and the others half, so the tie goes to the lowest
  // index, 1. After another 0.1 s player 1 is at 0.1, player 0 at 0.3 and players 2 to 4 at 0.6,
  // which makes 2 the next. Choosing by elapsed time instead of share would tie player 0 with the
  // rest and pick it.
  for (int expected : {1, 2}) {
    sound->PlaySound(SoundName::Click, SoundType::EFFECT);
    EXPECT_EQ(Effect(expected)->clip(), click);
    EXPECT_EQ(Effect(expected)->time(), 0);
    // The player that was cut off is reused at once, so the count of sounding players stays at
    // five.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Effect(i)->isPlaying()) << i;
    h.StepSeconds(0.1);
  }
  EXPECT_EQ(SoundLines().back(), "sound Click EFFECT");
}

TEST_F(SoundManagerTest, MutingSilencesWithoutStoppingAndRestoringResumesInPlace) {
  sound->soundResources = {Record(SoundName::LobbyBGM, SoundType::BGM, Clip("lobby", 8), 1, true),
                           Record(SoundName::InGameBGM, SoundType::BGM, Clip("game", 8), 1, true),
                           Record(SoundName::Click, SoundType::EFFECT, Clip("click", 1))};
  AudioSource* music = sound->sBGMSource();
  sound->PlaySound(SoundName::LobbyBGM, SoundType::BGM);
  sound->MuteBGM();
  // Changing the music while muted shows that the switch outlasts the clip it was thrown on.
  sound->PlaySound(SoundName::InGameBGM, SoundType::BGM);
  h.StepSeconds(1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->mute()) << "the new music starts silent";
  sound->RestoreVolumeBGM();
  EXPECT_FALSE(music->mute());
  // The silent second counts as played, so restoring goes on from there instead of from the start.
  EXPECT_NEAR(music->time(), 1.0f, 0.02f);

  sound->MuteEffect();
  sound->PlaySound(SoundName::Click, SoundType::EFFECT);
  EXPECT_TRUE(Effect(0)->isPlaying());
  EXPECT_TRUE(Effect(0)->mute());
  // Half of the 1 s clip, so the effect is still running when its volume comes back.
  h.StepSeconds(0.5);
  sound->RestoreVolumeEffect();
  // Restoring reaches the idle players as well; one left muted would swallow a later effect.
  for (const auto& s : sound->sEffectSource()) EXPECT_FALSE(s->mute());
  EXPECT_TRUE(Effect(0)->isPlaying());
  EXPECT_NEAR(Effect(0)->time(), 0.5f, 0.02f);
}

// Two apps run one after the other on one data directory. The three cases include both unequal
// pairs, so swapping the two switches would show.
TEST(SoundMuteSettingsTest, StoredMuteStatesSurviveARestartAndApplyWhenTheServiceIsMade) {
  struct Case {
    bool bgm, effect;
  };
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    platform::Harness h;
    platform::AppConfig config;
    config.dataDir = h.NewTempDir();
    platform::App& first = h.AddApp(config);
    {
      // The inner block closes this scope before the first app is removed.
      platform::App::Scope scope(first);
      platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
      // Both switches are stored as true first, so a false in the case has to overwrite a stored
      // value and cannot pass merely by being the default.
      SoundMuteSettings::SaveBGMMute(true);
      SoundMuteSettings::SaveEffectMute(true);
      SoundMuteSettings::SaveBGMMute(c.bgm);
      SoundMuteSettings::SaveEffectMute(c.effect);
      // No restart yet: saving also reaches the live service at once.
      EXPECT_EQ(SoundManager::Instance()->sBGMSource()->mute(), c.bgm);
    }
    h.RemoveApp(first);
    platform::App& again = h.AddApp(config);
    platform::App::Scope scope(again);
    SoundManager* sound = platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // Checked before a sound is played or a step is run, so the state must have been applied while
    // the component was added.
    EXPECT_EQ(sound->sBGMSource()->mute(), c.bgm);
    for (const auto& s : sound->sEffectSource()) EXPECT_EQ(s->mute(), c.effect);
  }
}

TEST(SoundManagerServiceTest, FirstLiveServiceAnswersTheTapSoundButtonAndTheNextOneStartsWithoutMusic) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  // A sound button beside a plain button, tapped as a player taps.
  platform::GameObject* canvas = platform::ui::Canvas::Create("Canvas", nullptr, 0)->gameObject();
  platform::GameObject* buttonObject = platform::GameObject::Create("btnSound", canvas);
  buttonObject->AddComponent<platform::ui::Image>()->rectTransform()->set_sizeDelta({300, 150});
  int clicks = 0;
  buttonObject->AddComponent<platform::ui::Button>()->onClick.Add([&clicks] { ++clicks; });
  buttonObject->AddComponent<EffectSoundButton>();
  h.Step();
  testkit::Finger finger(h, app);
  // ASSERT_TRUE leaves only the lambda when a tap fails; the test itself runs on to the checks
  // below.
  auto tap = [&] { ASSERT_TRUE(finger.Tap(buttonObject)); };
  tap();  // no service: silent, no failure
  EXPECT_FALSE(app.trace().Has("sound "));
  EXPECT_EQ(clicks, 1);

  platform::GameObject* firstObject = platform::GameObject::Create("SoundManager");
  SoundManager* first = firstObject->AddComponent<SoundManager>();
  first->soundResources = SoundManager::ResourcesFromSoundList();
  // This copy gets no sound records, so a Click that is heard must have come through the first
  // service.
  SoundManager* copy = platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_EQ(copy->sEffectSource().size(), 5u) << "a later copy builds its players but stays unregistered";
  first->PlaySound(SoundName::LobbyBGM, SoundType::BGM);
  tap();
  // A single Click line, although two services are alive.
  EXPECT_EQ(app.trace().Matching("sound "), (std::vector<std::string>{"sound LobbyBGM BGM", "sound Click EFFECT"}));

  // The copy is left alive, yet it does not move up: the service made after the destroy becomes
  // the instance.
  app.Destroy(firstObject);
  h.Step();
  SoundManager* next = platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(), next);
  EXPECT_FALSE(next->curBGMResource());
}

TEST(SoundListTest, EverySoundIdHasAToneAndOnlyTheThreeMusicIdsAreMusic) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  const auto resources = SoundManager::ResourcesFromSoundList();
  // With one record per id, the loop below can use the id as the index.
  ASSERT_EQ(resources.size(), static_cast<size_t>(kSoundNameCount));
  std::vector<std::string> music;
  for (int i = 0; i < kSoundNameCount; ++i) {
    const Resource& r = resources[i];
    EXPECT_EQ(r.sName, static_cast<SoundName>(i)) << "in id order";
    ASSERT_TRUE(r.audio) << SoundNameText(r.sName);
    EXPECT_GT(r.audio->length(), 0.0f);
    if (r.sType == SoundType::BGM) {
      // Gathered in id order, so the comparison below fixes which ids are music as well as their
      // order.
      music.push_back(SoundNameText(r.sName));
      EXPECT_TRUE(r.isLoop);
    }
  }
  EXPECT_EQ(music, (std::vector<std::string>{"LobbyBGM", "InGameBGM", "PlumBGM"}));
}
