#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sound/SoundName.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundList.h"
#include "platform/core/Harness.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

using namespace brisora;
using platform::audio::AudioClip;
using platform::audio::SoundEntry;
using platform::audio::SoundList;

namespace {

// Names the game plays from one clip, so their files may be the same bytes.
const std::set<std::pair<std::string, std::string>> kShared = {};

// Loudness as the generator measures it: the mean power of the 50 ms windows that are within
// 20 dB of the loudest one, over all channels, in dB of full scale.
double LoudnessDb(const std::vector<int16_t>& s, int channels) {
  const size_t window = AudioClip::kRate / 20 * channels, shortest = AudioClip::kRate / 100 * channels;
  std::vector<double> powers;
  for (size_t at = 0; at < s.size(); at += window) {
    const size_t end = std::min(s.size(), at + window);
    if (end - at < shortest) continue;
    double sum = 0;
    for (size_t i = at; i < end; ++i) sum += double(s[i]) * s[i];
    powers.push_back(sum / double(end - at) / (32768.0 * 32768.0));
  }
  if (powers.empty()) return -120;
  const double top = *std::max_element(powers.begin(), powers.end());
  double sum = 0;
  int n = 0;
  for (double p : powers)
    if (p >= top * 0.01) sum += p, ++n;
  return 10 * std::log10(sum / n);
}

// The largest sample-to-sample step at the loop's seam (last frame to first), and the step that
// 99% of the clip's steps stay under.
std::pair<int, int> SeamAndTypicalStep(const std::vector<int16_t>& s, int channels) {
  int seam = 0;
  for (int c = 0; c < channels; ++c) seam = std::max(seam, std::abs(s[c] - s[s.size() - channels + c]));
  std::vector<int> steps;
  for (size_t i = channels; i < s.size(); i += 7) steps.push_back(std::abs(s[i] - s[i - channels]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  return {seam, steps[steps.size() * 99 / 100]};
}

// What tells two effects apart by ear, roughly: length, brightness (zero crossings per second)
// and the shape of the level over time (20 ms steps).
struct Character {
  double seconds = 0, crossings = 0;
  std::vector<double> envelope;
};

Character CharacterOf(const AudioClip& clip) {
  const auto& s = clip.samples();
  const size_t step = static_cast<size_t>(clip.channels()), window = AudioClip::kRate / 50 * step;
  Character c;
  c.seconds = clip.length();
  for (size_t i = step; i < s.size(); i += step) c.crossings += (s[i] < 0) != (s[i - step] < 0);
  c.crossings /= c.seconds;
  for (size_t at = 0; at + window <= s.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; i += step) sum += double(s[i]) * s[i];
    c.envelope.push_back(std::sqrt(sum));
  }
  return c;
}

// True when the two differ by less than 2% in length and brightness and their levels rise and
// fall together (a near copy).
bool SoundAlike(const Character& a, const Character& b) {
  auto near = [](double x, double y) { return std::abs(x - y) < 0.02 * std::max(x, y); };
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < std::max(a.envelope.size(), b.envelope.size()); ++i) {
    const double x = i < a.envelope.size() ? a.envelope[i] : 0, y = i < b.envelope.size() ? b.envelope[i] : 0;
    ab += x * y, aa += x * x, bb += y * y;
  }
  return near(a.seconds, b.seconds) && near(a.crossings, b.crossings) && ab > 0.995 * std::sqrt(aa * bb);
}

struct Clip {
  const SoundEntry* entry;
  platform::data::Bytes bytes;
  std::shared_ptr<AudioClip> sound;
  Character character;
};

}  // namespace

// Every sound id has a clip of its own (not a near copy of another) that decodes; music is rendered, at least a minute long
// and joins its end to its start without a jump; every clip is at its class's loudness and stays
// below full scale.
TEST(SoundClipsTest, EverySoundHasItsOwnClipAtItsClassLevel) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto& resources = platform::data::Resources::Instance();
  const auto text = resources.LoadText(SoundList::kResource);
  ASSERT_TRUE(text);
  const auto list = SoundList::Parse(*text);
  ASSERT_TRUE(list.ok());
  const auto doc = platform::data::JsonParseObject(*text);
  ASSERT_TRUE(doc.ok());
  const double musicTarget = doc->at("loudness").at("music"), effectTarget = doc->at("loudness").at("effects");

  std::map<std::string, Clip> clips;
  for (const SoundEntry& e : list->entries()) {
    SCOPED_TRACE(e.name);
    ASSERT_FALSE(e.file.empty());
    std::string file = "Sound/" + e.file;
#if !BRISORA_MUSIC_RENDERED
    if (e.loop) file = file.substr(0, file.rfind('.')) + ".wav";  // the stand-in loop
#endif
    auto bytes = resources.LoadBytes(file);
    ASSERT_TRUE(bytes) << "no " << file << " (is the build's sound generation missing?)";
    auto sound = AudioClip::FromFile(e.name, *bytes);
    ASSERT_TRUE(sound.ok()) << sound.error();
    ASSERT_GT((*sound)->frames(), 1);
    EXPECT_EQ(platform::audio::AudioSystem::Of(app).Clip(e.name)->frames(), (*sound)->frames())
        << "measured at start as long as it decodes";
    clips[e.name] = {&e, std::move(*bytes), *sound, CharacterOf(**sound)};
  }
  for (int i = 0; i < kSoundNameCount; ++i)
    EXPECT_TRUE(clips.count(SoundNameText(static_cast<SoundName>(i)))) << SoundNameText(static_cast<SoundName>(i));

  for (auto a = clips.begin(); a != clips.end(); ++a)
    for (auto b = std::next(a); b != clips.end(); ++b)
      if (!kShared.count({a->first, b->first}) && !kShared.count({b->first, a->first})) {
        EXPECT_TRUE(a->second.bytes != b->second.bytes) << a->first << " and " << b->first << " are one clip";
        EXPECT_FALSE(SoundAlike(a->second.character, b->second.character))
            << a->first << " and " << b->first << " sound alike";
      }

  int music = 0;
  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    const auto& s = clip.sound->samples();
    const int channels = clip.sound->channels();
    const int peak = std::abs(int{*std::max_element(s.begin(), s.end(), [](int16_t x, int16_t y) {
      return std::abs(int{x}) < std::abs(int{y});
    })});
    EXPECT_LT(peak, 32000) << "clips at full scale";
    EXPECT_NEAR(LoudnessDb(s, channels), clip.entry->loop ? musicTarget : effectTarget, 1.0);
    if (!clip.entry->loop) continue;
    ++music;
    const auto [seam, typical] = SeamAndTypicalStep(s, channels);
    EXPECT_LE(seam, typical) << "the loop clicks at its seam";
#if BRISORA_MUSIC_RENDERED
    EXPECT_GE(clip.sound->length(), 60.0f);
#endif
  }
  EXPECT_GE(music, 5);
}
