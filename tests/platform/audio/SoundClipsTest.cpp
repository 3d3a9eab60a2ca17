/*
 * Walks the sound list from the resources and loads the clip of each entry. The clip is decoded in
 * full and its header is also read separately, so that the two frame counts can be compared.
 * Entries marked as loops get a further check on the step between their last and first samples.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundList.h"
#include "platform/core/Harness.h"
#include "platform/data/Resources.h"

using namespace platform;
using namespace platform::audio;

// The shipped sound list: every entry has a generated clip that decodes, and a music loop's last
// sample runs into its first without a click.
TEST(SoundClipsTest, EveryListedSoundHasAClipAndLoopsJoinWithoutAJump) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto& resources = data::Resources::Instance();
  const auto text = resources.LoadText(SoundList::kResource);
  ASSERT_TRUE(text);
  const auto list = SoundList::Parse(*text);
  ASSERT_TRUE(list.ok());
  ASSERT_FALSE(list->entries().empty());
  int loops = 0;
  for (const SoundEntry& e : list->entries()) {
    ASSERT_FALSE(e.file.empty()) << e.name;
    const auto bytes = resources.LoadBytes("Sound/" + e.file);
    ASSERT_TRUE(bytes) << e.name << ": no clip (is the build's sound generation missing?)";
    const auto clip = AudioClip::FromWav(e.name, *bytes);
    ASSERT_TRUE(clip.ok()) << e.name << ": " << clip.error();
    EXPECT_GT((*clip)->length(), 0.0f) << e.name;
    // Entries whose listed length is zero or less are not compared with their clip; the others may
    // differ by up to 0.01.
    if (e.length > 0) EXPECT_NEAR((*clip)->length(), e.length, 0.01) << e.name;
    int64_t frames = 0;
    int channels = 0;
    EXPECT_TRUE(AudioClip::ReadWavHeader(*bytes, frames, channels)) << e.name << ": measured without decoding";
    EXPECT_EQ(frames, (*clip)->frames()) << e.name;
    const auto& s = (*clip)->samples();
    ASSERT_GT(s.size(), 1u);
    if (!e.loop) continue;
    ++loops;
    // A clip ending at 500 and starting at -200 has a step of 700 and fails.
    const int seam = std::abs(int{s.back()} - int{s.front()});
    EXPECT_LT(seam, 600) << e.name << ": the loop clicks at its seam";
  }
  // Keeps the seam check from passing merely because the list marks too few entries as loops.
  EXPECT_GE(loops, 3);
}
