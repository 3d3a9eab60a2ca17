#include "platform/render/BlitCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/PixelOps.h"
#include "platform/render/Texture.h"

namespace platform::render {
namespace {

class BlitCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    cache_ = std::make_unique<BlitCache>(renderer_);
  }
  void TearDown() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // The copy's pixel (x, y), top-left origin, as straight ARGB.
  uint32_t Pixel(const BlitCache::Variant& v, int x, int y) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(v.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect area{0, 0, v.width, v.height};
    SDL_RenderCopy(renderer_, v.texture, &area, &area);
    return static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }
  BlitCache::Variant Get(const Texture& t, int w, int h, int angle = 0, BlitHint* hint = nullptr,
                         Color32 tint = {255, 255, 255, 255}) {
    return cache_->Get(t, Rect{0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())}, w, h, angle, false,
                       false, tint, hint);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<BlitCache> cache_;
};

TEST_F(BlitCacheTest, CopiesAreScaledTintedFlippedAndRotatedAsAsked) {
  // Left half red, right half blue; the top row is transparent.
  auto t = Texture::Create(8, 8, {255, 0, 0, 255});
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) t->SetPixel(x, y, {0, 0, 255, 255});
  for (int x = 0; x < 8; ++x) t->SetPixel(x, 7, {0, 0, 0, 0});

  const BlitCache::Variant big = Get(*t, 32, 32);
  ASSERT_NE(big.texture, nullptr);
  EXPECT_EQ(big.width, 32);
  EXPECT_EQ(big.blend, SDL_BLENDMODE_BLEND);  // it has a transparent row
  EXPECT_EQ(Pixel(big, 4, 20), 0xFFFF0000u);
  EXPECT_EQ(Pixel(big, 28, 20), 0xFF0000FFu);
  EXPECT_EQ(Pixel(big, 16, 1) >> 24, 0u);

  const BlitCache::Variant flipped =
      cache_->Get(*t, Rect{0, 0, 8, 8}, 32, 32, 0, true, false, Color32{255, 255, 255, 255});
  EXPECT_EQ(Pixel(flipped, 4, 20), 0xFF0000FFu);

  const BlitCache::Variant tinted = Get(*t, 32, 32, 0, nullptr, {255, 128, 255, 255});
  EXPECT_EQ(Pixel(tinted, 28, 20), 0xFF0000FFu);  // blue has no green to darken
  EXPECT_NE(tinted.texture, big.texture);

  // A quarter turn clockwise brings the left half (red) to the top.
  const BlitCache::Variant turned = Get(*t, 32, 32, 90);
  EXPECT_EQ(turned.width, 32);
  EXPECT_EQ(Pixel(turned, 20, 4), 0xFFFF0000u);
  EXPECT_EQ(Pixel(turned, 20, 28), 0xFF0000FFu);
}

TEST_F(BlitCacheTest, OpaqueUnrotatedCopiesNeedNoBlending) {
  auto opaque = Texture::Create(4, 4, {10, 20, 30, 255});
  EXPECT_EQ(Get(*opaque, 8, 8).blend, SDL_BLENDMODE_NONE);
  EXPECT_EQ(Get(*opaque, 8, 8, 30).blend, SDL_BLENDMODE_BLEND);  // rotated: transparent corners
  EXPECT_EQ(Get(*opaque, 8, 8, 0, nullptr, {255, 255, 255, 128}).blend, SDL_BLENDMODE_BLEND);
}

// A site paints its own picture: again into the same texture while it fits, into a new one (the
// old one given up) when it grows; nobody else's lookup finds it.
TEST_F(BlitCacheTest, ASitePaintsOverItsOwnPictureAndGivesItUpWhenItGrows) {
  BlitHint hint;
  auto paint = [&](int w, int h, uint32_t colour) {
    return cache_->Paint(hint, w, h, [&](uint32_t* pixels, int pitch) {
      for (int y = 0; y < h; ++y) std::fill_n(pixels + y * pitch, w, colour);
    });
  };
  const BlitCache::Variant first = paint(10, 6, 0xFF102030);
  ASSERT_NE(first.texture, nullptr);
  EXPECT_EQ(Pixel(first, 9, 5), 0xFF102030u);
  const BlitCache::Variant again = paint(8, 6, 0xFF405060);
  EXPECT_EQ(again.texture, first.texture);
  EXPECT_EQ(again.width, 8);
  EXPECT_EQ(Pixel(again, 7, 5), 0xFF405060u);
  EXPECT_EQ(cache_->size(), 1u);
  const BlitCache::Variant grown = paint(40, 30, 0xFF708090);
  EXPECT_EQ(Pixel(grown, 39, 29), 0xFF708090u);
  EXPECT_EQ(cache_->size(), 1u) << "the outgrown picture made way";
  EXPECT_TRUE(cache_->Keep(hint));
  EXPECT_EQ(cache_->paintsMade(), 3u);
  EXPECT_EQ(cache_->copiesMade(), 0u);
}

TEST_F(BlitCacheTest, EvictsTheLeastRecentlyUsedOverBudgetAndReusesTheirTextures) {
  auto t = Texture::Create(16, 16, {200, 100, 50, 255});
  // Widths 513.. share one texture size class, 640 x 512.
  const size_t perCopy = 640 * 512 * 4;
  const int fit = static_cast<int>(BlitCache::kMaxBytes / perCopy), count = fit + 8;
  const BlitCache::Variant kept = Get(*t, 512, 512);
  for (int i = 1; i <= count; ++i) {
    Get(*t, 512 + i, 512);
    Get(*t, 512, 512);  // used every frame: never the oldest
    cache_->EndFrame();
  }
  EXPECT_LE(cache_->bytes(), BlitCache::kMaxBytes);
  const uint64_t made = cache_->copiesMade();
  EXPECT_EQ(Get(*t, 512, 512).texture, kept.texture);  // still there
  Get(*t, 513, 512);                                    // the oldest: evicted, made again
  EXPECT_EQ(cache_->copiesMade(), made + 1);
  // Evicted copies' textures went to later copies instead of being freed and made again.
  EXPECT_EQ(cache_->texturesFreed(), 0u);
  EXPECT_LE(cache_->texturesMade(), static_cast<uint64_t>(fit + 2));
}

TEST_F(BlitCacheTest, UnusedCopiesAgeOut) {
  auto t = Texture::Create(4, 4, {1, 2, 3, 255});
  BlitHint kept, dropped;
  Get(*t, 10, 10, 0, &kept);
  Get(*t, 12, 12, 0, &dropped);
  // A site that reissues its last copy keeps it alive; the other ages out, and its hint with it.
  for (uint64_t f = 0; f <= BlitCache::kKeepFrames + 1; ++f) {
    EXPECT_TRUE(cache_->Keep(kept));
    cache_->EndFrame();
  }
  EXPECT_EQ(cache_->size(), 1u);
  EXPECT_FALSE(cache_->Keep(dropped));
  const BlitHint old = dropped;
  Get(*t, 14, 14, 0, &dropped);  // a new copy in the freed slot: the old hint still misses
  EXPECT_EQ(dropped.slot, old.slot);
  EXPECT_FALSE(cache_->Keep(old));
  EXPECT_TRUE(cache_->Keep(dropped));
  for (uint64_t f = 0; f <= BlitCache::kKeepFrames + 1; ++f) cache_->EndFrame();
  EXPECT_EQ(cache_->size(), 0u);
  EXPECT_FALSE(cache_->Keep(kept));
}

// A hint checked lately skips the entry, but never past the drop of its copy.
TEST_F(BlitCacheTest, AKeptHintReadsAsGoneOnceItsCopyIsDropped) {
  BlitHint hint;
  auto paint = [&](int w, int h) {
    return cache_->Paint(hint, w, h, [&](uint32_t* pixels, int pitch) {
      for (int y = 0; y < h; ++y) std::fill_n(pixels + y * pitch, w, 0xFF102030u);
    });
  };
  paint(10, 6);
  EXPECT_TRUE(cache_->Keep(hint));
  BlitHint before = hint;
  cache_->EndFrame();
  EXPECT_TRUE(cache_->Keep(before));
  paint(40, 30);  // grown: the first copy is given up
  EXPECT_FALSE(cache_->Keep(before));
  EXPECT_TRUE(cache_->Keep(hint));
}

TEST_F(BlitCacheTest, AMovingSiteKeepsANearCopyAndAStillOneGetsItsExactCopy) {
  auto t = Texture::Create(8, 8, {0, 255, 0, 255});
  BlitHint hint;
  struct Step {
    int angle, width;
    bool makesCopy;
  };
  const Step steps[] = {
      {10, 20, true},   // first sight
      {10, 20, false},  // the same pose
      {11, 21, false},  // moving, within the slack: the copy of the last pose serves
      {12, 20, false},
      {12, 20, true},   // it holds still at 12 degrees: now drawn exactly
      {20, 20, true},   // too far from any copy: made at 22, leading the turn by the slack
      {23, 20, false},  // so it serves on past the slack from where it was asked
      {24, 20, false},
      {12, 20, false},  // back (leading to 10) at a pose it has a copy of
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.angle << " degrees, " << s.width << " wide");
    const uint64_t made = cache_->copiesMade();
    const BlitCache::Variant v = Get(*t, s.width, 20, s.angle, &hint);
    EXPECT_EQ(cache_->copiesMade() - made, s.makesCopy ? 1u : 0u);
    EXPECT_NE(v.texture, nullptr);
    cache_->EndFrame();
  }
}

// Once a frame has copied or painted its share of pixels, a moving site draws its last copy
// again for a few frames, then gets its pose; a site with no copy of the picture is always drawn.
TEST_F(BlitCacheTest, AFrameThatCopiedItsShareDefersMovingSitesAFewFramesAtMost) {
  for (const bool painting : {false, true}) {
    SCOPED_TRACE(painting ? "the share painted" : "the share copied");
    cache_ = std::make_unique<BlitCache>(renderer_);
    auto t = Texture::Create(16, 16, {10, 200, 30, 255});
    BlitHint mover;
    const SDL_Texture* first = Get(*t, 40, 40, 30, &mover).texture;
    cache_->EndFrame();
    const int side = static_cast<int>(std::sqrt(static_cast<double>(BlitCache::kFramePixels))) + 1;
    int angle = 30;
    for (int frame = 0; frame <= BlitCache::kMaxDeferrals; ++frame) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      BlitHint newcomer;
      const SDL_Texture* drawn =
          painting ? cache_->Paint(newcomer, side + frame, side, [](uint32_t*, int) {}).texture
                   : Get(*t, side + frame, side, 0, &newcomer).texture;
      EXPECT_NE(drawn, nullptr) << "a first sight is always drawn";
      const uint64_t made = cache_->copiesMade();
      angle += 10;  // far past the slack each frame
      const BlitCache::Variant v = Get(*t, 40, 40, angle, &mover);
      const bool deferred = frame < BlitCache::kMaxDeferrals;
      EXPECT_EQ(cache_->copiesMade() - made, deferred ? 0u : 1u);
      EXPECT_EQ(mover.deferred, deferred ? frame + 1 : 0);
      EXPECT_EQ(v.texture == first, deferred);
      cache_->EndFrame();
    }
    // In a frame with copying to spare, the pose is copied at once.
    const uint64_t made = cache_->copiesMade();
    Get(*t, 40, 40, angle + 10, &mover);
    EXPECT_EQ(cache_->copiesMade(), made + 1);
    EXPECT_EQ(mover.deferred, 0);
  }
}

// A site deferred for the last time is drawn in the next frame whatever it has spent: its copy is
// counted in that frame's share first, so a site drawn before it is deferred instead of adding to
// the burst; once it is drawn (copied, or back at its pose), the share is there for the others.
TEST_F(BlitCacheTest, ASiteDeferredForTheLastTimeTakesTheNextFramesShareFirst) {
  for (const bool moves : {true, false}) {
    SCOPED_TRACE(moves ? "the due site moves on" : "the due site is back at its pose");
    cache_ = std::make_unique<BlitCache>(renderer_);
    auto t = Texture::Create(16, 16, {10, 200, 30, 255});
    const int side = static_cast<int>(std::sqrt(static_cast<double>(BlitCache::kFramePixels))) + 1;
    BlitHint due, other;
    Get(*t, side, side, 30, &due);
    Get(*t, 40, 40, 30, &other);
    cache_->EndFrame();
    int angle = 30;
    for (int frame = 0; frame < BlitCache::kMaxDeferrals; ++frame) {
      BlitHint newcomer;
      Get(*t, side + frame, side, 0, &newcomer);  // the frame's share spent
      Get(*t, side, side, angle += 10, &due);
      cache_->EndFrame();
    }
    ASSERT_EQ(due.deferred, BlitCache::kMaxDeferrals);
    const uint64_t made = cache_->copiesMade();
    auto drawDue = [&] { Get(*t, side, side, moves ? angle + 10 : 30, &due); };
    if (!moves) drawDue();
    Get(*t, 40, 40, 50, &other);
    EXPECT_EQ(other.deferred, moves ? 1 : 0);
    if (moves) drawDue();
    EXPECT_EQ(due.deferred, 0);
    EXPECT_EQ(cache_->copiesMade() - made, 1u) << "one of the two was copied";
  }
}

// Once the copies for everyone fill their share, a site that misses draws over its own copy:
// the shared ones stay to be found again, and the cache stays in its budget.
TEST_F(BlitCacheTest, OverTheBudgetASiteDrawsOverItsOwnCopyAndTheSharedOnesStay) {
  auto t = Texture::Create(16, 16, {200, 100, 50, 255});
  const size_t perCopy = 512 * 512 * 4;  // widths 449 to 512 share this size class
  const int shared = static_cast<int>((BlitCache::kMaxBytes - BlitCache::kOwnBytes) / perCopy);
  ASSERT_LE(shared, 64);
  std::vector<SDL_Texture*> held;
  for (int i = 0; i < shared; ++i) {
    BlitHint site;
    held.push_back(Get(*t, 449 + i, 512, 0, &site).texture);
  }
  BlitHint moving;
  cache_->EndFrame();
  const SDL_Texture* own = Get(*t, 300, 300, 135, &moving).texture;
  for (int angle : {125, 115, 105}) {  // each fits in the texture of the one before
    EXPECT_EQ(Get(*t, 300, 300, angle, &moving).texture, own) << "drawn over, " << angle << " degrees";
    cache_->EndFrame();
  }
  EXPECT_EQ(cache_->copiesMade(), static_cast<uint64_t>(shared) + 4);
  for (int i = 0; i < shared; ++i) EXPECT_EQ(Get(*t, 449 + i, 512).texture, held[i]);
  EXPECT_EQ(cache_->copiesMade(), static_cast<uint64_t>(shared) + 4) << "the shared copies were all still there";
  const uint64_t made = cache_->copiesMade();
  Get(*t, 300, 300, 105);
  EXPECT_EQ(cache_->copiesMade(), made + 1) << "another site's lookup does not find a site's own copy";
  cache_->EndFrame();
  EXPECT_LE(cache_->bytes() + cache_->spareBytes(), BlitCache::kMaxBytes + BlitCache::kMaxSpareBytes);
  EXPECT_LE(cache_->bytes(), BlitCache::kMaxBytes);
}

TEST_F(BlitCacheTest, APictureThatChangesDropsItsCopies) {
  auto t = Texture::Create(8, 8, {0, 0, 255, 255});
  auto other = Texture::Create(8, 8, {0, 255, 0, 255});
  for (int w : {10, 20, 30}) Get(*t, w, w);
  Get(*other, 10, 10);
  const size_t before = cache_->bytes();
  t->SetPixel(0, 0, {255, 0, 0, 255});
  t->Apply();
  const BlitCache::Variant fresh = Get(*t, 10, 10);
  EXPECT_EQ(Pixel(fresh, 0, 9), 0xFFFF0000u) << "the bottom-left texel, scaled";
  EXPECT_EQ(cache_->size(), 2u) << "the new copy and the other picture's";
  EXPECT_LT(cache_->bytes(), before);
  EXPECT_EQ(cache_->copiesMade(), 5u);
}

// A picture gone takes its copies with it at the next sweep, and its levels' storage goes to the
// next picture, which shows its own pixels there (none of the last one's).
TEST_F(BlitCacheTest, APictureGoneLeavesItsStorageToTheNextOne) {
  auto gone = Texture::Create(200, 100, {255, 0, 0, 255});
  Get(*gone, 250, 120);
  Get(*gone, 100, 50);
  const size_t sources = cache_->sources();
  const size_t pooledBefore = cache_->pooledBytes();
  gone.reset();
  for (uint64_t i = 0; i < BlitCache::kSweepFrames; ++i) cache_->EndFrame();
  EXPECT_EQ(cache_->sources(), sources - 1);
  EXPECT_EQ(cache_->size(), 0u);
  EXPECT_EQ(cache_->bytes(), 0u);
  const size_t pooled = cache_->pooledBytes();
  EXPECT_GE(pooled, pooledBefore + 200 * 100 * 4);
  auto next = Texture::Create(200, 100, {0, 255, 0, 255});
  const BlitCache::Variant v = Get(*next, 250, 120);
  EXPECT_LE(cache_->pooledBytes() + 200 * 100 * 4, pooled) << "the full-size level's storage taken again";
  EXPECT_EQ(Pixel(v, 0, 0), 0xFF00FF00u);
  EXPECT_EQ(Pixel(v, 63, 63), 0xFF00FF00u);
}

// A copy an eighth of the size is made from the picture halved three times, which is made from
// it halved twice and once: the three levels take one block together, so that the one block a
// picture drawn at full size left serves them all, and comes back whole.
TEST_F(BlitCacheTest, TheHalvedLevelsOfADrawShareOneBlock) {
  auto full = Texture::Create(200, 100, {255, 0, 0, 255});
  Get(*full, 200, 100);
  full.reset();
  for (uint64_t i = 0; i < BlitCache::kSweepFrames; ++i) cache_->EndFrame();
  const size_t pooled = cache_->pooledBytes();
  ASSERT_GT(pooled, 0u);
  auto small = Texture::Create(200, 100, {0, 255, 0, 255});
  const BlitCache::Variant v = Get(*small, 25, 12);
  EXPECT_EQ(Pixel(v, 12, 6), 0xFF00FF00u);
  EXPECT_EQ(cache_->pooledBytes(), 0u);
  small.reset();
  for (uint64_t i = 0; i < BlitCache::kSweepFrames; ++i) cache_->EndFrame();
  EXPECT_EQ(cache_->pooledBytes(), pooled) << "no other storage made for them";
}

// A level made only over the texels asked for equals the whole picture premultiplied and halved
// level by level, whichever part is asked first; a changed picture is made again.
TEST_F(BlitCacheTest, ALevelMadeInPartsEqualsTheWholeLevel) {
  auto tex = Texture::Create(101, 75);  // odd sizes: the last row and column repeat
  auto paint = [&](uint32_t seed) {
    for (int y = 0; y < tex->height(); ++y)
      for (int x = 0; x < tex->width(); ++x) {
        const uint32_t v = (x * 73856093u ^ y * 19349663u ^ seed) * 2654435761u;
        const uint8_t alphas[4] = {0, 255, static_cast<uint8_t>(v >> 24), 128};
        tex->SetPixel(x, y, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                             alphas[(v >> 12) & 3]});
      }
    tex->Apply();
  };
  auto expected = [&](int level) {
    int w = tex->width(), h = tex->height();
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < px.size(); ++i) px[i] = pixel::Premultiply(tex->topDownData()[i]);
    for (int l = 0; l < level; ++l) {
      const int dw = std::max(1, (w + 1) / 2), dh = std::max(1, (h + 1) / 2);
      std::vector<uint32_t> down(static_cast<size_t>(dw) * dh);
      for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
          auto at = [&](int xx, int yy) { return px[std::min(yy, h - 1) * w + std::min(xx, w - 1)]; };
          down[y * dw + x] = pixel::Bilinear(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                             at(2 * x + 1, 2 * y + 1), 128, 128);
        }
      px = std::move(down), w = dw, h = dh;
    }
    return px;
  };
  for (uint32_t seed : {1u, 2u}) {
    paint(seed);
    for (int level = BlitCache::kMaxLevel; level >= 0; --level) {  // the finest last: made along the way
      SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
      const std::vector<uint32_t> want = expected(level);
      const int lastX = (tex->width() - 1) >> level;
      const int lastY = (tex->height() - 1) >> level;
      // A corner first, then the rest: what was asked for is right at each step.
      const BlitCache::Area parts[] = {{lastX / 2, lastY / 2, lastX, lastY}, {0, 0, lastX, lastY}};
      for (const BlitCache::Area& a : parts) {
        const BlitCache::Level& lv = cache_->SourceLevel(*tex, level, a);
        ASSERT_EQ(static_cast<size_t>(lv.width) * lv.height, want.size());
        int wrong = 0;
        for (int y = a.minY; y <= a.maxY; ++y)
          for (int x = a.minX; x <= a.maxX; ++x) wrong += lv.pixels[y * lv.width + x] != want[y * lv.width + x];
        EXPECT_EQ(wrong, 0);
      }
    }
  }
}

// The run sampler (eight or four pixels at a time where it can) gives exactly the one-pixel
// sampler's pixels: over a picture with clear, opaque and partly clear texels, along runs that
// start outside it, cross its edges and end inside, slanted as in rotated copies, magnified and
// minified, with tails of every length, tinted or not.
class PixelOpsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    wide_ = pixel::WideLanes();
    if (GetParam() && !wide_) GTEST_SKIP() << "no eight-pixel loops on this processor";
    pixel::WideLanes() = GetParam();
  }
  void TearDown() override { pixel::WideLanes() = wide_; }
  bool wide_ = false;
};

TEST_P(PixelOpsTest, ARunOfSamplesEqualsSamplingPixelByPixel) {
  constexpr int kW = 41, kH = 29;
  std::vector<uint32_t> px(kW * kH);
  for (int i = 0; i < kW * kH; ++i) {
    const uint32_t v = (i * 2654435761u) ^ 0x5bd1e995u * (i >> 3);
    const uint8_t alphas[4] = {0, 255, static_cast<uint8_t>(v >> 24), 255};
    px[i] = pixel::Premultiply({static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                                alphas[(v >> 12) & 3]});
  }
  const pixel::Texels texels{px.data(), kW, 2, 1, kW - 3, kH - 2};  // a sprite inside a larger sheet
  struct Run {
    float x, y, dx, dy;
    int n;
  };
  const Run runs[] = {
      {-3.2f, 4.6f, 0.83f, 0.11f, 37},   {1.5f, -2.f, 0.5f, 0.9f, 22},     {20.7f, 15.3f, -0.61f, -0.4f, 40},
      {5.25f, 8.f, 1.f, 0.f, 11},        {3.9f, 3.1f, 0.07f, -0.02f, 9},   {2.f, 1.f, 0.f, 0.f, 6},
      {2.3f, 1.7f, 0.5f, 0.f, 61},       {-1.f, 14.2f, 1.9f, 0.04f, 25},   {3.1f, 2.2f, 0.6f, 0.35f, 47},
      {36.9f, 4.4f, -0.866f, 0.5f, 45},  {8.6f, 26.8f, 0.259f, -0.966f, 30}, {4.f, 20.f, 0.25f, 0.25f, 15},
      {2.f, 5.f, 1.f, 0.f, 38},          {10.2f, 9.9f, -0.3f, 0.2f, 8},    {39.5f, 27.5f, -1.3f, -0.9f, 33}};
  for (const uint32_t rgba : {0xFFFFFFFFu, 0xC08040FFu, 0xFFFFFF80u}) {
    const pixel::Tint tint(rgba);
    for (const Run& r : runs) {
      SCOPED_TRACE(testing::Message() << std::hex << rgba << std::dec << " from " << r.x << ", " << r.y);
      auto fixed = [](float v) { return static_cast<int32_t>(v * 65536.0f); };
      const int32_t sx = fixed(r.x), sy = fixed(r.y), dsx = fixed(r.dx), dsy = fixed(r.dy);
      std::vector<uint32_t> run(r.n), one(r.n);
      if (tint.tinted) pixel::SampleRun<true>(texels, sx, sy, dsx, dsy, tint.factor, run.data(), r.n);
      else pixel::SampleRun<false>(texels, sx, sy, dsx, dsy, tint.factor, run.data(), r.n);
      for (int i = 0; i < r.n; ++i) {
        const uint32_t p = pixel::Sample(texels, sx + i * dsx, sy + i * dsy);
        one[i] = tint.tinted ? pixel::Finish<true>(p, tint.factor) : pixel::Finish<false>(p, tint.factor);
      }
      EXPECT_EQ(run, one);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lanes, PixelOpsTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Eight" : "Four"; });

}  // namespace
}  // namespace platform::render
