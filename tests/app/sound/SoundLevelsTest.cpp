/*
 * Reads back the volume at which music and effects reach the audio output, through a backend that
 * records voices instead of sounding them. SetUp hands the recorder to the app's AudioSystem
 * before a SoundManager exists. The tests then play by SoundName and look the volume up by clip
 * name, so the sound list, the SoundManager and the mute switches are checked together.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/sound/SoundManager.h"
#include "app/sound/SoundMuteSettings.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Harness.h"

using namespace brisora;
using platform::audio::AudioBackend;
using platform::audio::AudioClip;
using platform::audio::AudioSystem;

namespace {

// Keeps the volume each voice would sound at.
class VolumeRecorder : public AudioBackend {
 public:
  std::string_view name() const override { return "recorder"; }
  int64_t Start(const std::shared_ptr<const AudioClip>& clip, double, bool, float volume, float) override {
    // Stop erases from volumes alone, so clips is the history of started voices and volumes holds
    // the ones still sounding.
    clips[next] = clip->name();
    volumes[next] = volume;
    return next++;
  }
  void Stop(int64_t voice) override { volumes.erase(voice); }
  void SetVolume(int64_t voice, float volume) override {
    // Without the check, operator[] would enter a stopped voice again and Of would report it as
    // sounding.
    if (volumes.count(voice)) volumes[voice] = volume;
  }
  // The volume of the last voice that played `clip`; -1 when none sounds.
  float Of(const std::string& clip) const {
    // Ids only rise, so walking backwards meets the newest voice first. If voices 1 and 3 both
    // played "Click" and 3 has stopped, the volume of 1 is returned.
    for (auto it = clips.rbegin(); it != clips.rend(); ++it)
      if (it->second == clip && volumes.count(it->first)) return volumes.at(it->first);
    return -1;
  }

  std::map<int64_t, std::string> clips;
  std::map<int64_t, float> volumes;
  int64_t next = 1;
};

struct SoundLevelsTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  VolumeRecorder* out = nullptr;

  void SetUp() override {
    auto backend = std::make_unique<VolumeRecorder>();
    // Taken before the move below, which leaves backend empty; from then on the pointer does not
    // own the recorder.
    out = backend.get();
    app.services().GetOrCreate<AudioSystem>([&] { return std::make_unique<AudioSystem>(app, std::move(backend)); });
  }

  SoundManager* MakeService() {
    auto* sound = platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->soundResources = SoundManager::ResourcesFromSoundList();
    return sound;
  }
};

}  // namespace

// The shipped list gives each class one volume (its clips are normalised to one loudness); the
// settings' music and effect switches silence and restore exactly their own class.
TEST_F(SoundLevelsTest, EachClassSoundsAtItsListVolumeAndTheSettingsSwitchesSilenceOnlyTheirOwn) {
  SoundManager* sound = MakeService();
  const auto& entries = AudioSystem::Of(app).soundList().entries();
  float musicVolume = -1, effectVolume = -1;
  for (const auto& e : entries) {
    if (!ParseSoundName(e.name)) continue;
    float& v = e.loop ? musicVolume : effectVolume;
    // -1 marks a class with no entry so far; its first entry sets the volume that the later ones
    // must equal.
    if (v < 0) v = e.volume;
    EXPECT_EQ(e.volume, v) << e.name << ": one volume per class";
  }
  // At zero, a muted voice could not be told from a sounding one; a class without entries is still
  // at -1 and fails here too.
  ASSERT_GT(musicVolume, 0);
  ASSERT_GT(effectVolume, 0);

  sound->PlaySound(SoundName::LobbyBGM, SoundType::BGM);
  sound->PlaySound(SoundName::GetCoin, SoundType::EFFECT);
  EXPECT_FLOAT_EQ(out->Of("LobbyBGM"), musicVolume);
  EXPECT_FLOAT_EQ(out->Of("GetCoin"), effectVolume);

  struct Step {
    void (SoundManager::*call)();
    float music, effect;
  };
  // The steps add up: the second row expects silent music because the first muted it, and the
  // third brings music back while effects stay silent.
  const Step steps[] = {{&SoundManager::MuteBGM, 0, effectVolume},
                        {&SoundManager::MuteEffect, 0, 0},
                        {&SoundManager::RestoreVolumeBGM, musicVolume, 0},
                        {&SoundManager::RestoreVolumeEffect, musicVolume, effectVolume}};
  for (const Step& s : steps) {
    (sound->*s.call)();
    EXPECT_FLOAT_EQ(out->Of("LobbyBGM"), s.music);
    EXPECT_FLOAT_EQ(out->Of("GetCoin"), s.effect);
  }
}

TEST_F(SoundLevelsTest, StoredSwitchesSilenceTheFirstSoundsOfARun) {
  // Saved before the service is made, so it has to pick the switches up from the settings.
  SoundMuteSettings::SaveBGMMute(true);
  SoundMuteSettings::SaveEffectMute(true);
  SoundManager* sound = MakeService();
  sound->PlaySound(SoundName::InGameBGM, SoundType::BGM);
  sound->PlaySound(SoundName::Click, SoundType::EFFECT);
  // 0 and not -1: the voice has started and is silent, rather than missing.
  EXPECT_EQ(out->Of("InGameBGM"), 0);
  EXPECT_EQ(out->Of("Click"), 0);
}
