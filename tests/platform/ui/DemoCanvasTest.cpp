/*
 * Renders the demo screen without a window, saves the frame as a picture and loads it again to
 * look for the two texts. A helper counts the pixels near a label's colour and measures how far
 * they spread, and the test compares that spread with the label's own measured width.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DemoCanvas.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/TempDir.h"

namespace platform::ui {
namespace {

// Output pixels inside the label's rect that are close to its text colour.
int TextPixels(const render::Texture& shot, const Label& label, float outputScale, int* columns) {
  // The rect is in screen points and the picture in output pixels, hence the scaling: at 0.5, the
  // title's x range 40..1040 becomes columns 20..520.
  const Rect r = label.rectTransform()->worldRect();
  const render::Color32 want = render::Color32::From(label.color());
  // With no matching pixel, maxX - minX comes out hugely negative, so the caller's lower bound on
  // the columns fails as well.
  int count = 0, minX = 1 << 30, maxX = -1;
  for (int y = static_cast<int>(r.y * outputScale); y < static_cast<int>((r.y + r.height) * outputScale); ++y)
    for (int x = static_cast<int>(r.x * outputScale); x < static_cast<int>((r.x + r.width) * outputScale); ++x) {
      const render::Color32 c = shot.GetPixel(x, y);
      // The three channel differences are summed: for black text a pixel of (19, 19, 19) gives 57
      // and counts, while (20, 20, 20) gives 60 and does not.
      if (std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 60) {
        ++count;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
      }
    }
  *columns = maxX - minX;
  return count;
}

using render::Color32;

TEST(DemoCanvasTest, HeadlessScreenshotShowsBothTexts) {
  Harness h;
  App& app = h.AddApp();
  // Build() creates its objects in the current App, so the scope has to be open before it is
  // called.
  App::Scope scope(app);
  auto& renderer = render::Renderer::Create(app, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  DemoCanvas demo = DemoCanvas::Build();
  h.Step();

  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("demo_canvas.png", "BRISORA_DEMO_PNG");
  ASSERT_TRUE(renderer.Screenshot(file).ok());
  auto shot = render::Texture::Load(file);
  ASSERT_TRUE(shot.ok()) << shot.error();
  ASSERT_EQ((*shot)->width(), 540);
  ASSERT_EQ((*shot)->height(), 960);

  for (const Label* label : {demo.title, demo.buttonLabel}) {
    int columns = 0;
    const int pixels = TextPixels(**shot, *label, renderer.outputScale(), &columns);
    const float expectedWidth = label->preferredWidth() * renderer.outputScale();
    EXPECT_GT(pixels, 300) << label->text();
    // Glyphs spread over most of the text's measured width, not a blob.
    EXPECT_GT(columns, expectedWidth * 0.8f) << label->text();
    EXPECT_LT(columns, expectedWidth * 1.1f) << label->text();
  }
  // The background shows where nothing else is.
  EXPECT_EQ((*shot)->GetPixel(10, 10), Color32::From(demo.background->color()));
}

}  // namespace
}  // namespace platform::ui
