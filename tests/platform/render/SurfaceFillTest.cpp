/*
 * Compares SurfaceFill's blending and clearing with SDL's software renderer, byte for byte. Noise
 * lays the same seeded pixels under both, one fill or clear is drawn on each, and Same compares
 * the whole surfaces, so pixels outside the rectangle or the clip must keep their noise. Noise is
 * laid again before each drawing, since the previous one has changed the pixels. The last test
 * looks only at return values, for a format that SurfaceFill turns down.
 */
#include "platform/render/SurfaceFill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/render/PixelOps.h"

namespace platform::render {
namespace {

// Two ARGB8888 surfaces holding the same noise (alpha bytes included), one filled by SDL's
// software renderer, the other by SurfaceFill; by the eight-pixel loops (where the processor has
// them) and by the four-pixel ones.
class SurfaceFillTest : public ::testing::TestWithParam<bool> {
 protected:
  static constexpr int kW = 37, kH = 23;  // odd widths leave rows that end mid-block

  // The lane flag is read before the skip check and put back in TearDown, so neither a skipped nor
  // a finished test leaves it changed for the tests that follow.
  void SetUp() override {
    wide_ = pixel::WideLanes();
    if (GetParam() && !wide_) GTEST_SKIP() << "no eight-pixel loops on this processor";
    pixel::WideLanes() = GetParam();
    sdl_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ours_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(sdl_);
    ASSERT_TRUE(sdl_ && ours_ && renderer_) << SDL_GetError();
  }
  void TearDown() override {
    pixel::WideLanes() = wide_;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(sdl_);
    SDL_FreeSurface(ours_);
  }

  void Noise(unsigned seed) {
    std::mt19937 rng(seed);
    auto* p = static_cast<uint32_t*>(sdl_->pixels);
    // Writes the pixels as one run with no gaps between rows, which needs a pitch of exactly 37 *
    // 4 = 148 bytes.
    for (int i = 0; i < kW * kH; ++i) p[i] = rng();
    std::memcpy(ours_->pixels, sdl_->pixels, static_cast<size_t>(sdl_->pitch) * kH);
  }

  // Both sides get the same unclipped rectangle and clip, leaving each to cut it down itself. SDL
  // may queue the fill, so the flush must come before the comparison. A failed assertion here
  // leaves only this helper, and the calling test goes on to Same().
  void FillBoth(const SDL_Rect& rect, const SDL_Rect* clip, Color32 c) {
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);  // as the painter asks
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_RenderFlush(renderer_);
    ASSERT_TRUE(SurfaceFill::Blend(*ours_, rect, clip, c));
  }

  bool Same() const { return std::memcmp(sdl_->pixels, ours_->pixels, static_cast<size_t>(sdl_->pitch) * kH) == 0; }

  bool wide_ = false;
  SDL_Surface* sdl_ = nullptr;
  SDL_Surface* ours_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Lanes, SurfaceFillTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Eight" : "Four"; });

TEST_P(SurfaceFillTest, MatchesSdlsFillForEveryAlpha) {
  // The zero alphas are placeholders that the inner loop replaces. The noise is seeded with the
  // alpha, so the four colours meet the same pixels at a given alpha.
  const Color32 colors[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {46, 41, 66, 0}, {250, 3, 128, 0}};
  for (const Color32 base : colors)
    for (int a = 0; a <= 255; ++a) {
      Noise(static_cast<unsigned>(a));
      const Color32 c{base.r, base.g, base.b, static_cast<uint8_t>(a)};
      FillBoth({0, 0, kW, kH}, nullptr, c);
      ASSERT_TRUE(Same()) << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << " alpha " << a;
    }
}

TEST_P(SurfaceFillTest, KeepsToTheClipAndTheSurface) {
  struct Case {
    const char* what;
    SDL_Rect rect;
    bool clipped;
    SDL_Rect clip;
  };
  // The rectangle at (-5, -4) reaches past all four edges, so the surface is covered in full. The
  // empty clip has a size of 1 by 1 but lies wholly outside the surface, which leaves nothing to
  // draw.
  const Case cases[] = {
      {"inside", {3, 2, 9, 5}, false, {}},
      {"over the edges", {-5, -4, 60, 40}, false, {}},
      {"clipped", {-5, -4, 60, 40}, true, {4, 3, 13, 7}},
      {"outside the clip", {0, 0, 5, 5}, true, {20, 10, 5, 5}},
      {"empty clip", {0, 0, kW, kH}, true, {-2, -2, 1, 1}},
      {"off the surface", {kW + 1, 0, 5, 5}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Noise(7);
    // A translucent colour, so a pixel blended twice differs from one blended once.
    FillBoth(c.rect, c.clipped ? &c.clip : nullptr, {200, 100, 50, 77});
    EXPECT_TRUE(Same());
  }
}

// Rows of every length up to three blocks of eight and a tail, from every offset within a block.
TEST_P(SurfaceFillTest, MatchesSdlOnRowsOfEveryLength) {
  for (const uint8_t a : {uint8_t{0}, uint8_t{1}, uint8_t{128}, uint8_t{254}, uint8_t{255}})
    for (int w = 1; w <= 27; ++w) {
      Noise(static_cast<unsigned>(w));
      // The length also picks the offset: w = 7 starts at column 7, w = 8 at column 0, and w = 27
      // at column 3, ending before column 30. The rows all fit in the 37 columns, so their lengths
      // are not cut.
      FillBoth({w % 8, w % 5, w, 3}, nullptr, {90, 180, 30, a});
      ASSERT_TRUE(Same()) << "alpha " << int(a) << ", " << w << " wide";
    }
}

// A clear sets every pixel to the colour, its alpha too, whatever the clip.
TEST_P(SurfaceFillTest, ClearsAsSdlClears) {
  // Set on SDL's side only, since Clear takes no clip. It covers 13 by 7 of the 37 by 23 pixels,
  // so a clear that honoured it would leave most of the noise in place.
  const SDL_Rect clip{4, 3, 13, 7};
  for (const Color32 c : {Color32{0, 0, 0, 255}, Color32{46, 41, 66, 0}, Color32{250, 3, 128, 77}}) {
    Noise(3);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
    ASSERT_TRUE(SurfaceFill::Clear(*ours_, c));
    EXPECT_TRUE(Same()) << "alpha " << int(c.a);
  }
}

TEST_P(SurfaceFillTest, LeavesOtherFormatsToSdl) {
  // This format also has 32 bits per pixel but swaps red and blue, so checking the pixel size
  // alone would not tell it apart.
  SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(abgr, nullptr);
  EXPECT_FALSE(SurfaceFill::Blend(*abgr, {0, 0, 4, 4}, nullptr, {1, 2, 3, 4}));
  EXPECT_FALSE(SurfaceFill::Clear(*abgr, {1, 2, 3, 4}));
  SDL_FreeSurface(abgr);
}

}  // namespace
}  // namespace platform::render
