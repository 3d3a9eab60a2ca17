/*
 * Follows text from tagged string to measured lines, and checks the fonts and materials that go
 * with it. RichText::Parse fills a vector of runs, which TextLayout::Build turns into lines with a
 * width and a height. The layout test refills one vector of runs again and again, so each Build
 * sees the result of the Parse just before it. Its limits are relative to measured or given
 * widths, not to fixed glyph sizes.
 */
#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/render/FontAsset.h"
#include "platform/render/RichText.h"
#include "platform/render/TextAssets.h"
#include "platform/render/TextLayout.h"

namespace platform::render {
namespace {

TEST(RichTextTest, TagsSplitRunsAndUnknownTagsStayText) {
  struct Case {
    const char* in;
    std::vector<std::string> texts;
    std::string stripped;
  };
  // A lone "<", an unknown tag and a known tag with a bad value all stay in the text, for Parse
  // and StripTags alike. Both <br> and a newline split the runs, and StripTags turns <br> into a
  // newline.
  const Case cases[] = {
      {"plain", {"plain"}, "plain"},
      {"a<b>b</b>c", {"a", "b", "c"}, "abc"},
      {"<color=#FF0000>red</color> and <color=blue>blue</color>", {"red", " and ", "blue"}, "red and blue"},
      {"x<size=50>big</size>", {"x", "big"}, "xbig"},
      {"1 < 2 <wave>ok", {"1 < 2 <wave>ok"}, "1 < 2 <wave>ok"},
      {"<color=nope>a", {"<color=nope>a"}, "<color=nope>a"},
      {"line<br>two\nthree", {"line", "two", "three"}, "line\ntwo\nthree"},
  };
  std::vector<TextRun> runs;
  for (const Case& c : cases) {
    RichText::Parse(c.in, true, 40, runs);
    std::vector<std::string> texts;
    // Runs without text are left out, so the table does not fix how Parse represents a line break.
    for (const auto& r : runs)
      if (!r.text.empty()) texts.push_back(r.text);
    EXPECT_EQ(texts, c.texts) << c.in;
    EXPECT_EQ(RichText::StripTags(c.in), c.stripped) << c.in;
  }
  // The last two hex digits are the alpha, 0x80 = 128. The percentage applies to the base size of
  // 40, so 150% gives 60.
  RichText::Parse("<color=#00FF0080><b>g</b></color><size=150%>s</size>", true, 40, runs);
  EXPECT_EQ(runs[0].color, Color::FromBytes(0, 255, 0, 128));
  EXPECT_TRUE(runs[0].bold);
  EXPECT_FLOAT_EQ(runs[1].size, 60);
  // With false as the second argument, tags are not read and come through as text.
  RichText::Parse("<b>x</b>", false, 40, runs);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
}

TEST(TextLayoutTest, WrapsWordsAndBreaksLongOnes) {
  // Checked first, so that a font that cannot be used stops the test with its own error instead of
  // odd widths later.
  ASSERT_TRUE(FontAsset::Default()->Check().ok()) << FontAsset::Default()->Check().error();
  TextStyle style;
  style.fontSize = 40;
  std::vector<TextRun> runs;
  TextLayout layout;
  RichText::Parse("alpha beta gamma", true, 40, runs);
  // A width of 0 means no wrapping. This gives the full width, from which the next limit is taken,
  // so the test does not depend on the font's exact metrics.
  layout.Build(runs, style, 0);
  ASSERT_EQ(layout.lines().size(), 1u);
  const float full = layout.width();
  layout.Build(runs, style, full * 0.7f);
  EXPECT_EQ(layout.lines().size(), 2u);
  EXPECT_LE(layout.width(), full * 0.7f);
  RichText::Parse("익명으로로그인익명으로로그인", true, 40, runs);  // no spaces: breaks between characters
  layout.Build(runs, style, 200);
  EXPECT_GE(layout.lines().size(), 3u);
  for (const auto& line : layout.lines()) EXPECT_LE(line.width, 200.5f);
  // Bigger runs make taller lines.
  RichText::Parse("a<size=80>B</size>", true, 40, runs);
  // A second layout, so both heights are there to compare. Only the B differs, at 80 against 40,
  // and the factor of 1.5 leaves room below the plain doubling.
  TextLayout tall;
  tall.Build(runs, style, 0);
  RichText::Parse("aB", true, 40, runs);
  layout.Build(runs, style, 0);
  EXPECT_GT(tall.height(), layout.height() * 1.5f);
}

TEST(TextAssetsTest, FontAssetAndTheMaterialTable) {
  Harness h;
  App& app = h.AddApp();
  TextAssets& assets = TextAssets::Of(app);
  auto font = assets.LoadFont("Font/NotoSansCJKkr/NotoSansCJKkr SDF");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->regular(), (FontFace{"NotoSansCJK-Regular.ttc", 1}));
  EXPECT_TRUE(font->Check().ok());
  EXPECT_FALSE(assets.LoadFont("Font/NotoSansCJKkr/Materials"));  // not a font asset
  EXPECT_FALSE(assets.LoadFont("Font/Missing"));

  // The order matters, because the loop below matches names to materials by index. The size is
  // asserted first so that the index stays within both.
  const char* names[] = {"Normal", "NormalBold", "Resell", "PackageTitle", "PackageSubTitle", "LobbyBottom",
                         "Item", "Gray", "GachaName", "GachaItem", "Crystal", "Coin", "Box_Dia", "Box_Ruby",
                         "Box_Yellow", "StudioScene", "OutlineBlack", "ShopTitle", "ShopSub", "MiniGameSub",
                         "MiniGameSubBic", "ShopCrystalTitle", "ShopCoinTitle", "PinkBold"};
  const auto& materials = assets.LoadMaterials("Font/NotoSansCJKkr");
  ASSERT_EQ(materials.size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i)
    EXPECT_EQ(materials[i]->name(), std::string("NotoSansCJKkr SDF-") + names[i]);
  auto outline = assets.FindMaterial("Font/NotoSansCJKkr", "NotoSansCJKkr SDF-OutlineBlack");
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->outlineColor(), Color::Black());
  EXPECT_GT(outline->outlineWidth(), 0);
  EXPECT_TRUE(assets.FindMaterial("Font/NotoSansCJKkr", "NotoSansCJKkr SDF-PinkBold")->bold());
  EXPECT_FALSE(assets.FindMaterial("Font/NotoSansCJKkr", "NotoSansCJKkr SDF-normal"));  // exact names only
}

}  // namespace
}  // namespace platform::render
