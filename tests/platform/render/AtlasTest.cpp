/*
 * Checks how sprite atlases come out of their JSON manifests: which names resolve, and what rect,
 * border and pivot a sprite gets. The first test goes through AtlasLibrary, per App, once with the
 * Sample atlas and once with a manifest held in memory that has no sheet beside it. The second
 * hands text straight to SpriteAtlas::Parse and looks at the result's error state before reading
 * sprites from it.
 */
#include "platform/render/AtlasLibrary.h"

#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/Texture.h"

namespace platform::render {
namespace {

TEST(AtlasTest, ManifestDecidesWhichNamesExist) {
  Harness h;
  App& app = h.AddApp();
  auto atlas = AtlasLibrary::Of(app).Get("Sample");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->spriteCount(), 6);
  auto coin = atlas->GetSprite("icon_coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name(), "icon_coin");
  EXPECT_EQ(coin->rect().width, 128);
  EXPECT_EQ(coin, atlas->GetSprite("icon_coin"));  // made once
  EXPECT_FALSE(atlas->GetSprite("icon_nothing"));
  auto button = atlas->GetSprite("btn_yellow");
  EXPECT_EQ(button->border(), (SpriteBorder{24, 24, 24, 24}));
  EXPECT_EQ(button->rect().width, 240);
  EXPECT_FALSE(AtlasLibrary::Of(app).Get("NoSuchAtlas"));
  EXPECT_EQ(AtlasLibrary::Of(app).GetSprite("SampleAvatar", "avatar_head")->size(), (Vector2{0.96f, 0.96f}));

  // Without a sheet every name gets a stand-in: pictures differ between names and are drawn, not
  // empty; the centre of a framed one is filled.
  App& bare = h.AddAppWithResources(
      {{"Atlas/S.json", R"({"size": [128, 128], "sprites": ["icon_coin", "icon_heart",
          {"name": "btn_yellow", "size": [240, 96], "border": [24, 24, 24, 24]}]})"}});
  auto standIns = AtlasLibrary::Of(bare).Get("S");
  ASSERT_TRUE(standIns);
  App::Scope scope(bare);
  const auto* a = static_cast<const Texture*>(standIns->GetSprite("icon_coin")->texture().get());
  const auto* b = static_cast<const Texture*>(standIns->GetSprite("icon_heart")->texture().get());
  EXPECT_NE(a->GetPixels32(), b->GetPixels32());
  // icon_coin takes the manifest's 128 x 128, so (64, 64) is its middle.
  EXPECT_EQ(a->GetPixel(64, 64).a, 255);
  EXPECT_EQ(PlaceholderArt::ColorOf("btn_yellow"), (Color32{246, 206, 70}));
  const auto* frame = static_cast<const Texture*>(standIns->GetSprite("btn_yellow")->texture().get());
  // Half of 240 x 96, well inside the 24-pixel border, so this reads the fill and not the frame.
  EXPECT_EQ(frame->GetPixel(120, 48), PlaceholderArt::ColorOf("btn_yellow"));
}

TEST(AtlasTest, BadManifestsAreErrors) {
  EXPECT_FALSE(SpriteAtlas::Parse("a", "{").ok());
  EXPECT_FALSE(SpriteAtlas::Parse("a", "{\"sprites\": 3}").ok());
  // An entry written as an object must carry a name; a size alone is not enough.
  EXPECT_FALSE(SpriteAtlas::Parse("a", "{\"sprites\": [{\"size\": [1, 1]}]}").ok());
  auto ok = SpriteAtlas::Parse("a", "{\"size\": [10, 20], \"sprites\": [\"x\", {\"name\": \"y\", \"size\": [4, 4]}]}");
  ASSERT_TRUE(ok.ok());
  // A bare name takes the manifest's 10 x 20, while y's own 4 x 4 wins over it.
  EXPECT_EQ((*ok)->GetSprite("x")->rect().height, 20);
  EXPECT_EQ((*ok)->GetSprite("y")->rect().height, 4);

  // The manifest's own looks reach every sprite wherever they stand; looks of the wrong shape are
  // left out, not errors.
  auto late = SpriteAtlas::Parse("a", R"({"sprites": ["x", {"name": "y", "pivot": "left", "border": [1, 2]}],
      "size": [10, 20], "pivot": [0, 1], "extra": {"deep": [null, true, "\u00e9"]}})");
  ASSERT_TRUE(late.ok()) << late.error();
  EXPECT_EQ((*late)->GetSprite("x")->rect().height, 20);
  EXPECT_EQ((*late)->GetSprite("y")->pivot(), (Vector2{0, 20}));  // normalised (0, 1) over 10 x 20
  // Two numbers cannot make a four-sided border, so it stays empty.
  EXPECT_TRUE((*late)->GetSprite("y")->border().empty());
  EXPECT_FALSE(SpriteAtlas::Parse("a", R"({"sprites": ["x"]} trailing)").ok());
  // One bad entry fails the whole manifest, though x is valid.
  EXPECT_FALSE(SpriteAtlas::Parse("a", R"({"sprites": ["x", 3]})").ok());
}

}  // namespace
}  // namespace platform::render
