/*
 * Checks the picture helpers, from cropping and resizing to PNG bytes and reading back a render
 * target, and then the JSON helper that wraps lists in an Items object. The picture tests open an
 * App scope before creating textures. Colours are laid out so that a wrong crop shows up in the
 * sampled pixels.
 */
#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "util/GachaFunction.h"
#include "util/JsonHelper.h"

using brisora::GachaFunction;
using platform::Rect;
using platform::render::Texture;

TEST(PictureTest, CenteredSquareAndResizes) {
  struct Case {
    int w, h;
    Rect square;
  };
  // The offset is half the difference of the sides: (500 - 300) / 2 = 100. For 301 x 600 the half
  // is 149.5 and the expected offset is 150, not 149.
  for (Case c : {Case{500, 300, {100, 0, 300, 300}}, Case{300, 500, {0, 100, 300, 300}},
                 Case{301, 600, {0, 150, 301, 301}}, Case{64, 64, {0, 0, 64, 64}}}) {
    EXPECT_EQ(GachaFunction::CenteredSquare(c.w, c.h), c.square) << c.w << "x" << c.h;
  }
  platform::Harness h;
  platform::App::Scope s(h.AddApp());
  // A 300 x 100 picture whose middle third is red: the centred square is all red.
  auto tex = Texture::Create(300, 100, {0, 0, 255, 255});
  for (int y = 0; y < 100; ++y)
    for (int x = 100; x < 200; ++x) tex->SetPixel(x, y, {255, 0, 0, 255});
  auto down = GachaFunction::GetTexture2DResizeDown(*tex);
  EXPECT_EQ(down->width(), 256);
  // Samples near two opposite corners: if the whole picture were squeezed instead of cropped, blue
  // would appear here.
  EXPECT_EQ(down->GetPixel(10, 10).r, 255);
  EXPECT_EQ(down->GetPixel(245, 245).b, 0);
  EXPECT_EQ(GachaFunction::GetTexture2DResizeUp(*tex)->height(), 512);
  auto sprite = GachaFunction::GetTexture2dToSprite(tex);
  auto png = GachaFunction::GetTexture2DToByteArr(*tex);
  auto back = GachaFunction::GetTextureFromByte(png, GachaFunction::ProfileTextureType::TEXTURE_32);
  EXPECT_EQ(back->width(), 300);  // the loader gives the image's own size
  // Bytes that are no image still give a texture, with the width of the requested type.
  auto blank = GachaFunction::GetTextureFromByte(platform::data::AsBytes("nope"), GachaFunction::ProfileTextureType::TEXTURE_32);
  EXPECT_EQ(blank->width(), 32);
}

TEST(PictureTest, RenderTargetReadBackScalesToTheAskedSize) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  auto& renderer = platform::render::Renderer::Of(app);
  auto target = platform::render::RenderTexture::Create(128, 64);
  renderer.Blit(*Texture::Create(128, 64, {0, 255, 0, 255}), *target);
  // Both sides become 512 although the target is 128 x 64, so the proportions are not kept.
  auto tex = GachaFunction::GetTextureFromRender(*target, 512);
  EXPECT_EQ(tex->width(), 512);
  EXPECT_EQ(tex->height(), 512);
  EXPECT_EQ(tex->GetPixel(256, 256).g, 255);
  EXPECT_EQ(platform::render::RenderTexture::active(), nullptr);  // restored
}

TEST(JsonHelperTest, ItemsWrapper) {
  EXPECT_EQ(brisora::JsonHelper::ToJson(std::vector<int>{1, 2}), R"({"Items":[1,2]})");
  // The flag true is for a bare array; without it the text must carry the Items wrapper.
  EXPECT_EQ(brisora::JsonHelper::FromJson<int>("[3,4]", true).value(), (std::vector<int>{3, 4}));
  EXPECT_EQ(brisora::JsonHelper::FromJson<int>(R"({"Items":[5]})").value(), (std::vector<int>{5}));
  EXPECT_FALSE(brisora::JsonHelper::FromJson<int>("[", true).ok());
}
