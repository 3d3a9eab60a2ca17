/*
 * Checks what Painter draws, mostly by comparing pixels with a second drawing of the same scene.
 * Each test opens a square software Renderer and draws through its painter. A DrawRecorder
 * attached for the drawing keeps the commands, which are then inspected or replayed through SDL
 * onto the same renderer; output must therefore be read before a replay draws over it. The last
 * two tests carry a MeshMemo or CopyMemo from one draw to the next, because what a memo brings
 * along is what they examine.
 */
#include "platform/render/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/render/BlitCache.h"
#include "platform/render/DrawRecorder.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform::render {
namespace {

// An App with a square software renderer of `size` pixels.
class PainterTest : public ::testing::Test {
 protected:
  Renderer& Open(int size) { return Renderer::Create(app_, {.width = size, .height = size}); }

 private:
  // The order of these three matters: app_ is made by harness_ and scope_ refers to app_, and
  // members are built top down and destroyed in reverse.
  Harness harness_;
  App& app_ = harness_.AddApp();
  App::Scope scope_{app_};
};

TEST_F(PainterTest, OnlyWhatCanShowThroughIsBlended) {
  Renderer& renderer = Open(200);
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  Painter& painter = renderer.painter();
  auto opaque = Texture::Create(10, 10, {40, 80, 120, 255});
  auto holed = Texture::Create(10, 10, {40, 80, 120, 255});
  // One clear texel is enough to make the whole picture need blending.
  holed->SetPixel(3, 3, {0, 0, 0, 0});
  const Affine2D none;
  // A pure turn of about 37 degrees, since 0.8 and 0.6 squared add up to 1. The upright box around
  // a turned picture has empty corners, so even an opaque picture must blend.
  const Affine2D turned{0.8f, 0.6f, -0.6f, 0.8f, 50, 50};
  const Rect same{0, 0, 10, 10}, bigger{0, 0, 30, 30};
  struct Case {
    const char* what;
    std::function<void()> draw;
    SDL_BlendMode blend;
  };
  const Case cases[] = {
      {"opaque fill", [&] { painter.FillRect(bigger, none, Color(1, 0, 0)); }, SDL_BLENDMODE_NONE},
      {"translucent fill", [&] { painter.FillRect(bigger, none, Color(1, 0, 0, 0.5f)); }, SDL_BLENDMODE_BLEND},
      {"opaque picture", [&] { painter.DrawTexture(*opaque, same, none, Color::White()); }, SDL_BLENDMODE_NONE},
      {"opaque picture scaled", [&] { painter.DrawTexture(*opaque, bigger, none, Color::White()); }, SDL_BLENDMODE_NONE},
      {"opaque picture faded", [&] { painter.DrawTexture(*opaque, same, none, Color(1, 1, 1, 0.5f)); },
       SDL_BLENDMODE_BLEND},
      {"opaque picture turned", [&] { painter.DrawTexture(*opaque, bigger, turned, Color::White()); },
       SDL_BLENDMODE_BLEND},
      {"picture with a hole", [&] { painter.DrawTexture(*holed, same, none, Color::White()); }, SDL_BLENDMODE_BLEND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder for each case, attached only around its draw, so the commands belong to that
    // case alone.
    DrawRecorder recorder;
    painter.set_view({});
    painter.set_recorder(&recorder);
    c.draw();
    painter.set_recorder(nullptr);
    // Must stop the test here, as back() on an empty list is undefined.
    ASSERT_FALSE(recorder.commands().empty());
    EXPECT_EQ(recorder.commands().back().blend, c.blend);
  }
}

// Fills on the screen are written by the painter itself; the pixels must be SDL's,
// clipped as SDL clips, over and beside earlier fills.
TEST_F(PainterTest, FillsOnTheScreenMatchSdlsOwn) {
  constexpr int kSize = 64;
  Renderer& renderer = Open(kSize);
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  Painter& painter = renderer.painter();
  painter.set_view({});
  // The reference is a separate SDL renderer on its own surface, given the same fills in the same
  // order. The surface has to outlive the renderer that draws into it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  struct Fill {
    Rect rect;
    Color color;
    bool clipped;
  };
  const Rect clip{10, 12, 30, 25};
  // The first fill is opaque and covers all 64 x 64 pixels, so both sides start equal whatever was
  // there before. Later ones run off the edges (x from -10, y down to 80), and an alpha of 0.04,
  // about 10 of 255, makes any difference in rounding show.
  const Fill fills[] = {
      {{0, 0, 64, 64}, Color(0.2f, 0.4f, 0.6f), false},        {{0, 0, 40, 64}, Color(0.9f, 0.1f, 0.3f), false},
      {{8, 4, 50, 30}, Color(1, 1, 0, 0.5f), false},           {{-10, 20, 30, 60}, Color(0, 0.5f, 1, 0.25f), false},
      {{30, 30, 50, 50}, Color(0.3f, 0.7f, 0.1f, 0.9f), false}, {{0, 0, 64, 64}, Color(1, 0, 1, 0.04f), true},
      {{35, 0, 10, 64}, Color(0.5f, 0.5f, 0.5f, 0.6f), true},  {{20, 0, 30, 63}, Color(0.1f, 0.8f, 0.4f), true},
      {{5, 5, 3, 3}, Color(0.7f, 0.2f, 0.9f, 0.75f), false},
  };
  for (const Fill& f : fills) {
    if (f.clipped) painter.PushClip(clip, {});
    painter.FillRect(f.rect, {}, f.color);
    if (f.clipped) painter.PopClip();
    const SDL_Rect c{10, 12, 30, 25};
    SDL_RenderSetClipRect(sdl, f.clipped ? &c : nullptr);
    const Color32 c32 = Color32::From(f.color);
    // The mode follows the 8-bit alpha, the value SDL will be given, and not the float it came
    // from.
    SDL_SetRenderDrawBlendMode(sdl, c32.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, c32.r, c32.g, c32.b, c32.a);
    // The casts lose nothing, because the rects in the table are all whole numbers.
    const SDL_Rect r{static_cast<int>(f.rect.x), static_cast<int>(f.rect.y), static_cast<int>(f.rect.width),
                     static_cast<int>(f.rect.height)};
    SDL_RenderFillRect(sdl, &r);
  }
  std::vector<uint32_t> ours(kSize * kSize), sdls(kSize * kSize);
  // Both sides are read in one format with rows of kSize * 4 bytes, so the arrays compare index by
  // index.
  ASSERT_EQ(SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, ours.data(), kSize * 4), 0);
  ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, sdls.data(), kSize * 4), 0);
  int differing = 0;
  for (int i = 0; i < kSize * kSize; ++i) differing += ours[i] != sdls[i];
  EXPECT_EQ(differing, 0);
  // Guards against two blank outputs agreeing. Pixel (0, 0) keeps the second fill's red, while
  // (20, 20) ends under the opaque green of the clipped fill that starts at x = 20.
  EXPECT_NE(ours[20 * kSize + 20], ours[0]) << "the fills drew";
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// The benchmark's peers of a bent picture: the copies replay repeats our drawing exactly, the
// drawing replay draws the mesh's triangles from the source picture and covers the same pixels.
TEST_F(PainterTest, ABentPictureIsRecordedAsItsCopyAndAsTrianglesOnTheSamePixels) {
  Renderer& renderer = Open(160);
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  Painter& painter = renderer.painter();
  auto picture = Texture::Create(16, 16, {200, 40, 40, 255});
  // The opposite sides differ in length and slope, so no plain turn or scale of the picture would
  // fit. The two triangles share the diagonal from corner 0 to corner 2.
  const Painter::Vertex mesh[4] = {{{20, 20}, {0, 0}}, {{120, 35}, {1, 0}}, {{130, 140}, {1, 1}}, {{15, 120}, {0, 1}}};
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  MeshMemo memo;
  DrawRecorder recorder;
  painter.SelectTarget(nullptr, 160, 160);
  painter.set_view({});
  // Attached before Clear so that the clear is recorded too, and each replay starts from black
  // instead of adding to the drawing before it.
  painter.set_recorder(&recorder);
  painter.Clear({0, 0, 0, 255});
  ASSERT_TRUE(painter.DrawMesh(*picture, mesh, triangles, {}, Color::White(), memo));
  painter.set_recorder(nullptr);

  int geometry = 0, copies = 0;
  // The one mesh is recorded in two forms, and the only field tells which kind of replay uses
  // each. Without it a replay would draw the picture twice.
  for (const auto& c : recorder.commands()) {
    if (c.op == DrawRecorder::Op::Geometry) {
      ++geometry;
      EXPECT_EQ(c.only, DrawRecorder::Replays::Drawing);
      // Four and not six: the triangles index the shared corners instead of repeating them.
      EXPECT_EQ(c.vertices, 4);
      EXPECT_EQ(c.scale, SDL_ScaleModeLinear);
    }
    if (c.op == DrawRecorder::Op::Copy) {
      ++copies;
      EXPECT_EQ(c.only, DrawRecorder::Replays::Copies);
    }
  }
  EXPECT_EQ(geometry, 1);
  EXPECT_EQ(copies, 1);

  // The picture's red is 200 and the background's 0, so 100 separates covered from bare even where
  // an edge is softened.
  auto lit = [](const Texture& t, int x, int y) { return t.GetPixel(x, y).r > 100; };
  // Read first, since both replays draw onto this same output.
  const auto ours = renderer.ReadOutputPixels();
  recorder.Replay(renderer.sdl(), DrawRecorder::Replays::Copies);
  const auto copied = renderer.ReadOutputPixels();
  recorder.Replay(renderer.sdl(), DrawRecorder::Replays::Drawing);
  const auto drawn = renderer.ReadOutputPixels();
  int covered = 0, copyDiffers = 0, drawingDiffers = 0;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      covered += lit(*ours, x, y);
      // The copies must match in full colour; the triangles below are compared by coverage only,
      // as their shades may differ.
      copyDiffers += ours->GetPixel(x, y) != copied->GetPixel(x, y);
      drawingDiffers += lit(*ours, x, y) != lit(*drawn, x, y);
    }
  // The mesh's area is about 10975 pixels, so 8000 shows that it was really drawn, and the
  // fiftieth allowed below is a little over 200 pixels.
  EXPECT_GT(covered, 8000);
  EXPECT_EQ(copyDiffers, 0);
  EXPECT_LT(drawingDiffers, covered / 50);  // the edges' rounding at most
}

// Translucent fills and blended copies written into the screen's surface, among SDL's own calls and
// under clips, leave the pixels SDL's calls leave.
TEST_F(PainterTest, TranslucentDrawingOnTheScreenMatchesSdlsReplay) {
  Renderer& renderer = Open(120);
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  Painter& painter = renderer.painter();
  // With an alpha of 200 every copy of it has to blend with what lies beneath, so the order of the
  // drawing shows in the result.
  auto holed = Texture::Create(20, 20, {40, 160, 220, 200});
  holed->SetPixel(5, 5, {0, 0, 0, 0});
  DrawRecorder recorder;
  painter.SelectTarget(nullptr, 120, 120);
  painter.set_view({});
  painter.set_recorder(&recorder);
  painter.Clear({90, 30, 10, 255});
  painter.DrawTexture(*holed, {10, 10, 60, 60}, {}, Color::White());
  painter.FillRect({0, 0, 120, 120}, {}, Color(0, 0, 0, 0.8f));
  // Drawn at its own 20 x 20 size, where the copies before and after are magnified.
  painter.DrawTexture(*holed, {30, 30, 20, 20}, {}, Color::White());
  painter.PushClip({20, 25, 50, 30}, {});
  painter.FillRect({5, 5, 100, 100}, {}, Color(1, 0.5f, 0.25f, 0.35f));
  // Reaches past the clip on all sides, and is tinted and faded at once.
  painter.DrawTexture(*holed, {0, 0, 90, 90}, {}, Color(1, 0.8f, 0.5f, 0.7f));
  painter.PopClip();
  painter.FillRect({70, 70, 30, 30}, {}, Color(0.2f, 0.9f, 0.4f, 0.5f));
  painter.set_recorder(nullptr);
  const auto ours = renderer.ReadOutputPixels();
  recorder.Replay(renderer.sdl(), DrawRecorder::Replays::Copies);
  const auto sdl = renderer.ReadOutputPixels();
  int differ = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) differ += ours->GetPixel(x, y) != sdl->GetPixel(x, y);
  EXPECT_EQ(differ, 0);
  // The clipped fill drew inside its clip only (the read rows run bottom to top).
  EXPECT_NE(ours->GetPixel(60, 119 - 40), ours->GetPixel(60, 119 - 20));
}

// A bent picture baked again after a move lands where its new mesh is, as a first bake of it does.
TEST_F(PainterTest, ABentPictureBakedAgainAfterAMoveLandsOnItsNewMesh) {
  Renderer& renderer = Open(160);
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  Painter& painter = renderer.painter();
  auto picture = Texture::Create(16, 16, {200, 40, 40, 255});
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  const Painter::Vertex first[4] = {{{20, 20}, {0, 0}}, {{90, 25}, {1, 0}}, {{95, 100}, {1, 1}}, {{15, 90}, {0, 1}}};
  Painter::Vertex moved[4];
  // Every corner shifts by (6, 4); corner 2 then goes 3 further, from (95, 100) to (104, 104).
  for (int i = 0; i < 4; ++i) moved[i] = {{first[i].local.x + 6, first[i].local.y + 4}, first[i].uv};
  moved[2].local.x += 3;  // bent as well: the last bake no longer serves
  // Clears before each mesh, so pixels left by an earlier draw cannot show up as a difference.
  auto draw = [&](MeshMemo& memo, std::span<const Painter::Vertex> mesh) {
    painter.SelectTarget(nullptr, 160, 160);
    painter.set_view({});
    painter.Clear({0, 0, 0, 255});
    EXPECT_TRUE(painter.DrawMesh(*picture, mesh, triangles, {}, Color::White(), memo));
    return renderer.ReadOutputPixels();
  };
  MeshMemo kept, fresh;
  // Only fills the memo: its pixels are not needed, but the next draw then starts from a bake of
  // the old mesh.
  draw(kept, first);
  const auto again = draw(kept, moved);
  // The fresh memo has seen no other mesh, which makes this the reference.
  const auto once = draw(fresh, moved);
  int differ = 0;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) differ += again->GetPixel(x, y) != once->GetPixel(x, y);
  EXPECT_EQ(differ, 0);
}

// A turned quad drawn from its last copy while the frame's copying is spent is worked out again
// next frame, so once the frames have copying to spare it shows its own pose, even standing still.
TEST_F(PainterTest, AQuadDrawnFromAnotherPosesCopyGetsItsOwnOnceThereIsRoom) {
  Renderer& renderer = Open(200);
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  Painter& painter = renderer.painter();
  const BlitCache& blits = *renderer.blitCache();
  auto picture = Texture::Create(10, 10, {30, 160, 90, 255});
  // Turns and scales about the origin, then moves to (100, 100). The quad below is centred on its
  // origin, so it spins in place in the middle of the screen.
  auto turned = [](float degrees, float scale) {
    const float r = degrees * kDeg2Rad, c = std::cos(r) * scale, s = std::sin(r) * scale;
    return Affine2D{c, s, -s, c, 100, 100};
  };
  const SpriteQuad small{.texture = picture.get(), .src = {0, 0, 10, 10}, .local = {-5, -5, 10, 10}};
  // Turned large enough to take the frame's whole share of copying.
  const float large = std::sqrt(static_cast<float>(BlitCache::kFramePixels)) / 10 + 1;
  CopyMemo memo;
  int frames = 0;
  // Draws one frame and tells whether the small quad was copied in it. With spend set, a large
  // quad goes first to use up the share; its angle moves on by 10 degrees each time so that no
  // earlier copy serves.
  auto frame = [&](bool spend, float degrees) {
    painter.SelectTarget(nullptr, 200, 200);
    painter.set_view({});
    CopyMemo first;  // a pose not seen before: always copied
    if (spend) painter.DrawQuad(small, turned(static_cast<float>(10 * ++frames), large), first);
    // Counted after the large quad, so its copy is not taken for the small one's.
    const uint64_t made = blits.copiesMade();
    painter.DrawQuad(small, turned(degrees, 4), memo);
    const bool copied = blits.copiesMade() > made;
    // Ends the frame; the next one begins with its copying share unspent.
    renderer.RenderFrame();
    return copied;
  };
  EXPECT_TRUE(frame(false, 30));
  // The pose is 30 degrees away from the only copy made so far, which is still what gets drawn.
  EXPECT_FALSE(frame(true, 60)) << "the frame's copying is spent: the last copy serves";
  // The memo must not take the borrowed copy for this pose's own, or the quad would stay at 30
  // degrees for good. Deferrals are limited by BlitCache::kMaxDeferrals, so these spent frames
  // have to stay within it.
  EXPECT_FALSE(frame(true, 60)) << "still deferred";
  EXPECT_TRUE(frame(false, 60)) << "the quad, standing still, is copied as it now stands";
  // The copy now matches the pose, so standing still costs nothing more.
  EXPECT_FALSE(frame(false, 60));
}

}  // namespace
}  // namespace platform::render
