#include "platform/render/AtlasSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Harness.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PlaceholderArt.h"

namespace platform::render {
namespace {

void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // anything reads it.
  std::ofstream(p, std::ios::binary) << text;
}

// A resources tree with atlas "A": a 4 x 2 red sprite at (1, 1) of a 6 x 4 page, a listed name
// without a picture, and a page of red with a blue top-left pixel of the sprite.
std::filesystem::path Fixture(Harness& h, const std::string& sheet) {
  const auto res = h.NewTempDir();
  WriteText(res / "Atlas" / "A.json",
            R"({"size": [4, 2], "sprites": ["red", "bare", {"name": "far", "size": [4, 4]}]})");
  // This also creates the Sheets folder that the page image is written into below.
  WriteText(res / "Atlas" / "Sheets" / "A.json", sheet);
  std::vector<Color32> px(6 * 4, Color32{255, 0, 0, 255});
  // Rows are stored top first, so this is column 1 of the second row from the top.
  px[1 * 6 + 1] = Color32{0, 0, 255, 255};
  EXPECT_TRUE(ImageCodec::WritePNG(res / "Atlas" / "Sheets" / "A_0.png", px.data(), 6, 4).ok());
  return res;
}

// "far" is 4 x 4 and placed at (3, 1), so it would reach x 7 and y 5 on a page of 6 x 4.
const char* kSheet = R"({"pages": ["A_0.png"], "sprites": {"red": [0, 1, 1], "far": [0, 3, 1]}})";

App& AppOn(Harness& h, const std::filesystem::path& res) {
  AppConfig config;
  config.resourceDir = res;
  return h.AddApp(config);
}

TEST(AtlasSheetTest, PicturesComeFromThePageAndMissingOnesAreTracedOnce) {
  Harness h;
  App& app = AppOn(h, Fixture(h, kSheet));
  auto atlas = AtlasLibrary::Of(app).Get("A");
  ASSERT_TRUE(atlas && atlas->sheet());
  App::Scope scope(app);
  auto red = atlas->GetSprite("red");
  ASSERT_TRUE(red);
  const auto* page = static_cast<const Texture*>(red->texture().get());
  EXPECT_EQ(page->width(), 6);
  // Top-left of the sprite (storage row 1) is the blue pixel; the rect counts from the bottom.
  EXPECT_EQ(red->rect(), (Rect{1, 1, 4, 2}));
  // Pixels count from the bottom as well: row 1 from the top of a page 4 high is y = 4 - 1 - 1 =
  // 2. The rect's y is 4 - 1 - 2 = 1.
  EXPECT_EQ(page->GetPixel(1, 2), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(atlas->GetSprite("red"), red);

  // Listed without a picture, or placed off its page: the stand-in, traced once per name.
  for (const char* name : {"bare", "far"}) {
    auto s = atlas->GetSprite(name);
    ASSERT_TRUE(s) << name;
    EXPECT_NE(s->texture(), red->texture()) << name;
    // The repeated request is what shows that a missing name is traced once, not once per call.
    atlas->GetSprite(name);
    EXPECT_EQ(app.trace().Matching(std::string("art missing A ") + name).size(), 1u) << name;
  }
  EXPECT_FALSE(app.trace().Has("art missing A red"));
}

TEST(AtlasSheetTest, BrokenSheetsFallBackToStandInsWithoutACrash) {
  struct Case {
    const char* why;
    std::string sheet;
    // True where the text is well formed and the trouble appears only against the page itself.
    // 2147483647 still fits an int but lies far off the page, and adding the sprite's width to it
    // in int would overflow; one more no longer fits and is refused in parsing.
    bool parses;
  };
  const Case cases[] = {
      {"not JSON", "{", false},
      {"page outside the folder", R"({"pages": ["../A_0.png"], "sprites": {}})", false},
      {"page index out of range", R"({"pages": ["A_0.png"], "sprites": {"red": [1, 0, 0]}})", false},
      {"negative place", R"({"pages": ["A_0.png"], "sprites": {"red": [0, -1, 0]}})", false},
      {"huge place", R"({"pages": ["A_0.png"], "sprites": {"red": [0, 2147483647, 0]}})", true},
      {"place past an int", R"({"pages": ["A_0.png"], "sprites": {"red": [0, 2147483648, 0]}})", false},
      {"fractional place", R"({"pages": ["A_0.png"], "sprites": {"red": [0, 1.5, 0]}})", false},
      {"place of two numbers", R"({"pages": ["A_0.png"], "sprites": {"red": [0, 1]}})", false},
      {"page that is not a name", R"({"pages": [3], "sprites": {}})", false},
      {"no pages", R"({"sprites": {"red": [0, 0, 0]}})", false},
      {"page that does not decode", R"({"pages": ["A.json"], "sprites": {"red": [0, 0, 0]}})", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AtlasSheet::Parse("A", c.sheet, ".").ok(), c.parses) << c.why;
    // Each case gets its own harness, so no atlas or trace entry from an earlier case can satisfy
    // the checks.
    Harness h;
    App& app = AppOn(h, Fixture(h, c.sheet));
    App::Scope scope(app);
    auto atlas = AtlasLibrary::Of(app).Get("A");
    ASSERT_TRUE(atlas) << c.why;
    auto red = atlas->GetSprite("red");
    ASSERT_TRUE(red) << c.why;
    EXPECT_EQ(red->rect(), (Rect{0, 0, 4, 2})) << c.why;
    EXPECT_TRUE(app.trace().Has("art missing A red")) << c.why;
  }
}

}  // namespace
}  // namespace platform::render
