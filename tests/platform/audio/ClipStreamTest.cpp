/*
 * Checks a streaming clip sample by sample against a decode of the same Ogg file done in one go.
 * Play alternates Fill and Mix on one thread, so the ring is refilled before a buffer is taken and
 * no timing enters the result. The files go through four start and loop cases, whose expected
 * frames are picked by index from the decoded samples. A stream on a missing file comes last and
 * must give silence and report its end.
 */
#include "platform/audio/ClipStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggVorbis.h"
#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Resources.h"
#include "tests/platform/audio/OggEncoder.h"

using namespace platform;
using namespace platform::audio;

namespace {

constexpr const char* kMusic = "Sound/Clips/LobbyBGM.ogg";
constexpr ClipStream::DeviceFormat kStereo{AudioClip::kRate, AUDIO_S16SYS, 2};

// `frames` frames of a stream as the audio thread takes them: a device buffer at a time, the
// worker filling the ring in between.
std::vector<int16_t> Play(ClipStream& s, int64_t frames) {
  constexpr int kBuffer = 1024;
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  // The last turn takes only what is left: 20000 frames are 19 buffers of 1024 and one of 544.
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
  const auto made = h.NewTempDir() / "made.ogg";
  std::ofstream(made, std::ios::binary) << OggEncoder::Encode(OggEncoder::TestSound(6), 2);
  std::vector<std::filesystem::path> files{made};
  if (auto shipped = data::Resources::Instance().Resolve(kMusic)) files.push_back(*shipped);  // when rendered

  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    auto bytes = data::AtomicFile::ReadBytes(file);
    ASSERT_TRUE(bytes.ok());
    auto whole = OggVorbis::Decode(*bytes);  // decoded independently, in one go
    ASSERT_TRUE(whole.ok());
    ASSERT_EQ(whole->channels, 2);
    const auto& all = whole->samples;
    const int64_t total = static_cast<int64_t>(all.size()) / 2;
    ASSERT_GT(total, AudioClip::kRate * 5);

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
        // A looping index wraps, so from total - 30000 the frame at i = 30000 is file frame 0.
        // Without looping, indices from total on expect zeros: "past the end" wants 5000 frames of
        // sound, then 15000 of silence.
        const int64_t f = c.loop ? (c.from + i) % total : c.from + i;
        expected.push_back(f < total ? all[f * 2] : 0);
        expected.push_back(f < total ? all[f * 2 + 1] : 0);
      }
      ClipStream s(file, c.from, c.loop, 1, kStereo);
      const auto got = Play(s, c.frames);
      const auto diff = std::mismatch(got.begin(), got.end(), expected.begin());
      EXPECT_EQ(diff.first - got.begin(), static_cast<ptrdiff_t>(got.size())) << "first differing sample";
      EXPECT_EQ(s.ended(), !c.loop && c.from + c.frames > total);
      // Padding silence is not counted: starting 5000 frames before the end, a request for 20000
      // must report 5000.
      EXPECT_EQ(s.framesMixed(), std::min(c.frames, c.loop ? c.frames : total - c.from));
      // The made file alone decodes to 264600 stereo frames, 1058400 bytes, so a stream that kept
      // the whole sound would fail here.
      EXPECT_LT(s.heldBytes(), 128u * 1024);
    }
  }

  ClipStream unreadable(made.parent_path() / "none.ogg", 0, true, 1, kStereo);
  EXPECT_EQ(Play(unreadable, 2048), std::vector<int16_t>(4096));
  EXPECT_TRUE(unreadable.ended());
}
