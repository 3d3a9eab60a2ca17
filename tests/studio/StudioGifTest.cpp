/*
 * Checks the GIF encoder alone and then the recording started from the studio's button. Both paths
 * end in Decode(), which reads the file back with giflib, so the result is judged by an
 * independent reader. The encoder test compares palette indices pixel by pixel, while the
 * recording tests look at size, looping, frame count, file name and the state after a failed save.
 * OpenGif() has to run before recorder and control are used.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>

#include "studio/capture/StudioScreenShot.h"
#include "studio/gif/GifEncoder.h"
#include "studio/gif/GifRecorder.h"
#include "studio/gif/StudioGIFProgress.h"
#include "studio/gif/StudioGIFRecoderControl.h"
#include "platform/render/Renderer.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

using platform::render::Color32;

// A GIF as giflib reads it: frames of palette indices, and whether it loops for ever.
struct Decoded {
  int width = 0, height = 0;
  std::vector<std::vector<uint8_t>> frames;
  bool loopsForEver = false;
};

bool Decode(const std::filesystem::path& file, Decoded& out) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
  if (!gif) return false;
  const bool ok = DGifSlurp(gif) == GIF_OK;
  if (ok) {
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      out.frames.emplace_back(image.RasterBits, image.RasterBits + image.ImageDesc.Width * image.ImageDesc.Height);
      for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
        const ExtensionBlock& b = image.ExtensionBlocks[e];
        // The loop mark takes two blocks: the application name, then three bytes whose last two
        // hold the repeat count. A count of 0 means for ever, and the pairwise walk stops one
        // short so that next exists.
        const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::string(reinterpret_cast<char*>(b.Bytes), 11) == "NETSCAPE2.0" && next.ByteCount == 3 &&
            next.Bytes[1] == 0 && next.Bytes[2] == 0)
          out.loopsForEver = true;
      }
    }
  }
  // Closing frees giflib's images, so the pixels were copied out above; it runs after a failed
  // read too.
  DGifCloseFile(gif, &error);
  return ok;
}

// Frames with flat areas and noise, enough codes to fill the dictionary several times.
std::vector<Color32> Pattern(int w, int h, int seed) {
  std::vector<Color32> px(static_cast<size_t>(w * h));
  uint32_t s = 12345u + static_cast<uint32_t>(seed);
  for (int i = 0; i < w * h; ++i) {
    s = s * 1103515245u + 12345u;
    // Rows come in bands of 40: the first 20 are noise, the next 20 a ramp over the columns that
    // wraps at 256, so column 300 gets 44. The noise takes higher bits of the generator because
    // its lowest ones repeat quickly.
    const bool noisy = (i / w) % 40 < 20;
    const uint8_t v = noisy ? static_cast<uint8_t>(s >> 16) : static_cast<uint8_t>(i % w);
    px[static_cast<size_t>(i)] = {v, static_cast<uint8_t>(v * 3), static_cast<uint8_t>(255 - v), 255};
  }
  return px;
}

TEST(GifEncoder, GiflibReadsBackEveryPixelAndTheLoop) {
  // Unequal odd sides make swapped dimensions or padded rows show up.
  const int w = 301, h = 207;
  GifEncoder encoder(w, h, 15);
  std::vector<std::vector<Color32>> frames;
  for (int f = 0; f < 3; ++f) {
    frames.push_back(Pattern(w, h, f));
    ASSERT_TRUE(encoder.AddFrame(frames.back()));
  }
  // The refused frame must leave no trace: the file still holds three frames.
  EXPECT_FALSE(encoder.AddFrame(std::vector<Color32>(10))) << "a frame of another size";
  const std::vector<uint8_t> bytes = encoder.Finish();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "brisora-gif-encoder-test.gif";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  Decoded gif;
  ASSERT_TRUE(Decode(file, gif));
  // Removed before the comparisons, so a mismatch leaves no file behind.
  std::filesystem::remove(file);
  EXPECT_EQ(gif.width, w);
  EXPECT_EQ(gif.height, h);
  EXPECT_TRUE(gif.loopsForEver);
  ASSERT_EQ(gif.frames.size(), 3u);
  // The palette loses colours, so each pixel is compared with the index the encoder assigns to its
  // source colour. ASSERT stops at the first mismatch instead of reporting up to 3 * 62307 of
  // them.
  for (size_t f = 0; f < 3; ++f)
    for (size_t i = 0; i < frames[f].size(); ++i)
      ASSERT_EQ(gif.frames[f][i], GifEncoder::PaletteIndex(frames[f][i])) << "frame " << f << " pixel " << i;
}

TEST_F(StudioKit, GifSavingTextShowsTheWholePercent) {
  platform::App::Scope s(*app);
  for (const auto& [percent, shown] : {std::pair{37.9f, "37"}, std::pair{0.0f, "0"}, std::pair{100.0f, "100"}}) {
    const std::string text = StudioGIFProgress::SaveText(percent);
    EXPECT_NE(text.find(shown), std::string::npos) << text;
    // Needed beside the check above: at 0 percent an unfilled "{0}" would already contain the "0"
    // looked for.
    EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
  }
}

class StudioGifTest : public StudioKit {
 protected:
  void OpenGif() {
    ASSERT_TRUE(platform::render::Renderer::Create(*app, {.width = 540, .height = 960}).ok());
    Open();
    Tap("screenShotButton");
    recorder = Find("GifRecorder")->GetComponent<GifRecorder>();
    control = Find("GifRecorder")->GetComponent<StudioGIFRecoderControl>();
    // Set before the button is pressed, to keep the recording down to one second.
    control->recodSec = 1;
  }
  bool Idle() {
    return h.RunUntil([&] { return !control->IsRecoding(); }, 1200);
  }
  GifRecorder* recorder = nullptr;
  StudioGIFRecoderControl* control = nullptr;
};

TEST_F(StudioGifTest, RecordingWritesALoopingGifOfTheBox) {
  OpenGif();
  ASSERT_FALSE(std::filesystem::exists(recorder->folder)) << "the folder starts missing";
  Tap("gifButton");
  ASSERT_TRUE(Find("gifLoadingCanvas")) << "the loading layer covers the studio";
  ASSERT_TRUE(h.RunUntil([&] {
    platform::GameObject* text = Find("gifProgressText");
    return text && text->GetComponent<platform::ui::Label>()->text() == Text("studio_gif_capture");
  }, 30)) << "the capture text while it records";
  // A second press while it records (the cover may take it first) does nothing.
  finger->Tap(Screen(Find("gifButton")));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Find("gifLoadingCanvas"));
  const std::filesystem::path file = recorder->LastFile();
  EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex(R"(GifCapture-\d{18}\.gif)"))) << file;
  EXPECT_EQ(file.parent_path(), recorder->folder);
  // A second recording would have left another file here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(recorder->folder), {}), 1) << "one recording";
  Decoded gif;
  ASSERT_TRUE(Decode(file, gif)) << file;
  EXPECT_EQ(gif.width, 1080);
  EXPECT_EQ(gif.height, 1080);
  EXPECT_TRUE(gif.loopsForEver);
  EXPECT_GE(gif.frames.size(), 1u);
  // At 15 frames a second for one second the limit is 15; slow frames may leave fewer, but at
  // least one.
  EXPECT_LE(gif.frames.size(), static_cast<size_t>(std::lround(15 * control->recodSec)));
}

TEST_F(StudioGifTest, FailedSaveLeavesTheSavingState) {
  OpenGif();
  // The folder's place is taken by a file: nothing can be written there.
  std::filesystem::create_directories(recorder->folder.parent_path());
  // Only the parent was created, so this makes a plain file at the folder's own path.
  std::ofstream(recorder->folder) << "x";
  Tap("gifButton");
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Find("gifLoadingCanvas"));
  // A failed save must not name a file as its result.
  EXPECT_TRUE(recorder->LastFile().empty());
  Tap("gifButton");
  EXPECT_TRUE(control->IsRecoding()) << "the next press records again";
}

}  // namespace
}  // namespace brisora::test
