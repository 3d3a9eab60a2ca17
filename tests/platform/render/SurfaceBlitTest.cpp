/*
 * Holds SurfaceBlit::Blend to the exact bytes that SDL's software renderer produces. A round fills
 * pixels_ and sends it to the texture with Upload, Under paints one background on both surfaces,
 * CopyBoth draws the same rectangle on each, and Same compares the surfaces whole, so a write
 * outside the target shows too. Under has to run before each copy, because blending changes the
 * background the next copy would start from. The suite runs once per value of the flag behind
 * pixel::WideLanes().
 */
#include "platform/render/SurfaceBlit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/render/PixelOps.h"

namespace platform::render {
namespace {

// A streaming ARGB8888 texture copied by SDL's software renderer onto one surface, and the same
// pixels blended by SurfaceBlit onto a twin of it; by the eight-pixel loops (where the processor
// has them) and by the four-pixel ones.
class SurfaceBlitTest : public ::testing::TestWithParam<bool> {
 protected:
  static constexpr int kW = 256, kH = 256;

  // WideLanes() hands out a reference to state that outlives the test, so its value is saved
  // before anything can return early. TearDown runs after a skip as well, and then finds the saved
  // flag and null pointers.
  void SetUp() override {
    wide_ = pixel::WideLanes();
    if (GetParam() && !wide_) GTEST_SKIP() << "no eight-pixel loops on this processor";
    pixel::WideLanes() = GetParam();
    sdl_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ours_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(sdl_);
    ASSERT_TRUE(sdl_ && ours_ && renderer_) << SDL_GetError();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
    ASSERT_NE(texture_, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    pixels_.resize(static_cast<size_t>(kW) * kH);
  }
  void TearDown() override {
    pixel::WideLanes() = wide_;
    // The texture goes before its renderer, which would otherwise destroy it first, and the
    // renderer before the surface it draws into.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(sdl_);
    SDL_FreeSurface(ours_);
  }

  void Upload() {
    void* p = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(texture_, nullptr, &p, &pitch), 0);
    // Copied row by row because the locked texture's pitch is SDL's choice and may be larger than
    // kW * 4.
    for (int y = 0; y < kH; ++y) std::memcpy(static_cast<uint8_t*>(p) + y * pitch, &pixels_[y * kW], kW * 4);
    SDL_UnlockTexture(texture_);
  }
  // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
  void Under(uint32_t (*pixel)(int x, int y)) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) static_cast<uint32_t*>(sdl_->pixels)[y * (sdl_->pitch / 4) + x] = pixel(x, y);
    std::memcpy(ours_->pixels, sdl_->pixels, static_cast<size_t>(sdl_->pitch) * kH);
  }
  // SDL draws from the texture while Blend reads pixels_ directly, so Upload must follow any
  // change to pixels_ or the two sides blend different pictures. A null clip turns clipping off.
  // The flush makes SDL carry out its queued copy before the surface's pixels are compared.
  void CopyBoth(const SDL_Rect& src, int x, int y, const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    const SDL_Rect dst{x, y, src.w, src.h};
    SDL_RenderCopy(renderer_, texture_, &src, &dst);
    SDL_RenderFlush(renderer_);
    ASSERT_TRUE(SurfaceBlit::Blend({pixels_.data(), kW * 4, kW, kH}, src, *ours_, x, y, clip));
  }
  bool Same() const { return std::memcmp(sdl_->pixels, ours_->pixels, static_cast<size_t>(sdl_->pitch) * kH) == 0; }

  bool wide_ = false;
  SDL_Surface* sdl_ = nullptr;
  SDL_Surface* ours_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<uint32_t> pixels_;
};

INSTANTIATE_TEST_SUITE_P(Lanes, SurfaceBlitTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Eight" : "Four"; });

// Every source alpha and channel value over every destination value, each channel different.
TEST_P(SurfaceBlitTest, MatchesSdlsBlendedCopyForEveryAlphaAndValue) {
  // The row is the alpha and the column the value. As 7 is odd, s * 7 & 255 still passes through
  // all 256 values: s = 100 gives red 188, green 155 and blue 100.
  for (int a = 0; a < kH; ++a)
    for (int s = 0; s < kW; ++s)
      pixels_[a * kW + s] = static_cast<uint32_t>(a) << 24 | (s * 7 & 255) << 16 | (255 - s) << 8 | s;
  Upload();
  // Static so that the captureless lambda below can read it.
  static int d;
  for (d = 0; d < 256; ++d) {
    Under([](int, int) { return static_cast<uint32_t>(255 - d) << 24 | d << 16 | (d * 3 & 255) << 8 | (255 - d); });
    CopyBoth({0, 0, kW, kH}, 0, 0, nullptr);
    ASSERT_TRUE(Same()) << "under value " << d;
  }
}

TEST_P(SurfaceBlitTest, KeepsToTheSourceTheClipAndTheSurface) {
  std::mt19937 rng(3);
  for (auto& p : pixels_) p = rng();
  Upload();
  struct Case {
    const char* what;
    SDL_Rect src;
    int x, y;
    bool clipped;
    SDL_Rect clip;
  };
  // The second case spans columns 200 to 299 and rows -30 to 59, so 56 columns and 60 rows remain,
  // starting at source row 30. In the clipped case the first pixel drawn is (50, 60), which comes
  // from source (10 + 30, 10 + 40) = (40, 50). The last case draws nothing, yet Blend must still
  // return true.
  const Case cases[] = {
      {"inside, odd width", {5, 7, 33, 21}, 40, 50, false, {}},
      {"past the surface's edges", {0, 0, 100, 90}, 200, -30, false, {}},
      {"clipped", {10, 10, 120, 120}, 20, 20, true, {50, 60, 37, 41}},
      {"the picture's last rows and columns", {200, 230, 56, 26}, 30, 30, false, {}},
      {"outside the clip", {0, 0, 20, 20}, 0, 0, true, {100, 100, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Under([](int x, int y) { return static_cast<uint32_t>(x * 2654435761u ^ y * 40503u); });
    CopyBoth(c.src, c.x, c.y, c.clipped ? &c.clip : nullptr);
    EXPECT_TRUE(Same());
  }
}

// Rows of every length up to three blocks of eight and a tail, each from another offset, of
// clear, opaque, translucent and mixed pixels: every loop's blocks and tails, and their shortcuts.
TEST_P(SurfaceBlitTest, MatchesSdlOnRowsOfEveryLength) {
  struct Case {
    const char* what;
    uint32_t (*alpha)(int x, int y);
  };
  // Translucent alphas run from 1 to 254, so they are neither clear nor opaque. Mixed ones are 0,
  // 255, 120, 180 or 240, changing from pixel to pixel, so one block holds several kinds.
  const Case cases[] = {
      {"clear", [](int, int) { return 0u; }},
      {"opaque", [](int, int) { return 255u; }},
      {"translucent", [](int x, int y) { return 1u + static_cast<uint32_t>(x * 37 + y * 11) % 254; }},
      {"mixed", [](int x, int y) {
         const uint32_t v = static_cast<uint32_t>(x * 7 + y * 3) % 5;
         return v == 0 ? 0u : v == 1 ? 255u : v * 60;
       }},
  };
  std::mt19937 rng(5);
  for (const Case& c : cases) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) pixels_[y * kW + x] = c.alpha(x, y) << 24 | (rng() & 0xFFFFFF);
    Upload();
    for (int w = 1; w <= 27; ++w) {
      Under([](int x, int y) { return static_cast<uint32_t>(x * 2654435761u ^ y * 40503u); });
      // At w = 27 the source starts at (2, 27) and the target at (54, 81), three blocks of eight
      // and three pixels over. All the widths stay inside the surface, so no clipping shortens a
      // row.
      CopyBoth({w % 5, w, w, 6}, 2 * w, 3 * w, nullptr);
      ASSERT_TRUE(Same()) << c.what << ", " << w << " wide";
    }
  }
}

}  // namespace
}  // namespace platform::render
