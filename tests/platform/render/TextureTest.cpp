/*
 * Checks pixel addressing, image decoding and resizing on small textures. SetPixel, GetPixel and
 * GetPixels32 count rows from the bottom while topDownData counts from the top, and the first test
 * pins both orders. PNG must come back exactly, while JPEG, being lossy, only has to come close.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/SdlContext.h"

namespace platform::render {
namespace {

TEST(TextureTest, PixelsCountFromTheBottomLeft) {
  // In this 4 by 2 texture (0, 0) is entry 0 from the bottom and entry 4 from the top, while (3,
  // 1) is entry 7 from the bottom and entry 3 from the top.
  Texture t(4, 2);
  t.SetPixel(0, 0, {255, 0, 0});
  t.SetPixel(3, 1, {0, 0, 255});
  EXPECT_EQ(t.topDownData()[4], (Color32{255, 0, 0}));  // bottom row is stored last
  EXPECT_EQ(t.topDownData()[3], (Color32{0, 0, 255}));
  const auto rows = t.GetPixels32();
  EXPECT_EQ(rows[0], (Color32{255, 0, 0}));
  EXPECT_EQ(rows[7], (Color32{0, 0, 255}));
  // Three colours cannot fill eight pixels, so the call is refused.
  EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
  t.SetPixel(9, 9, {1, 2, 3});  // outside: ignored
  EXPECT_EQ(t.GetPixel(9, 9), (Color32{0, 0, 255}));  // reads clamp to the edge
}

TEST(TextureTest, PngRoundTripJpegDecodeAndResize) {
  Texture t(3, 2);
  // Includes a blue with alpha 0, whose colour must survive the round trip although it is
  // invisible.
  const Color32 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}, {250, 250, 250}, {0, 0, 0}};
  for (int i = 0; i < 6; ++i) t.SetPixel(i % 3, i / 3, colors[i]);
  auto png = t.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto back = Texture::Decode(png);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ((*back)->GetPixels32(), t.GetPixels32());
  EXPECT_FALSE(Texture::Decode(data::ToBytes("not an image")).ok());
  EXPECT_FALSE(t.LoadImage(data::ToBytes("nope")));
  // A failed load leaves the old picture in place.
  EXPECT_EQ(t.width(), 3);

  // JPEG bytes made by SDL_image decode to about the same solid colour.
  ASSERT_NE(IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG, 0) << IMG_GetError();
  Texture solid(16, 16, {200, 60, 30});
  // The surface borrows the texture's memory, so solid must outlive it. The pitch is 16 * 4 = 64
  // bytes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(solid.topDownData()), 16, 16, 32, 64,
                                                      SDL_PIXELFORMAT_RGBA32);
  data::Bytes jpeg(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
  ASSERT_EQ(IMG_SaveJPG_RW(s, rw, 0, 90), 0) << IMG_GetError();
  // The stream position is the number of bytes written, so it is read before the stream is closed.
  // The 0 passed to the save call keeps the stream open until then.
  jpeg.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  auto decoded = Texture::Decode(jpeg);
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  const Color32 c = (*decoded)->GetPixel(8, 8);
  EXPECT_NEAR(c.r, 200, 6);
  EXPECT_NEAR(c.g, 60, 6);
  EXPECT_NEAR(c.b, 30, 6);

  // Resize keeps the picture: left half red, right half blue stays so at the new size.
  Texture halves(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) halves.SetPixel(x, y, x < 2 ? Color32{255, 0, 0} : Color32{0, 0, 255});
  halves.Resize(256, 256);
  EXPECT_EQ(halves.width(), 256);
  // Sampled well away from the middle, where scaling may mix the two colours.
  EXPECT_EQ(halves.GetPixel(10, 128), (Color32{255, 0, 0}));
  EXPECT_EQ(halves.GetPixel(245, 128), (Color32{0, 0, 255}));
}

}  // namespace
}  // namespace platform::render
