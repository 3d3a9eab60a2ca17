#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SocialKit.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterEye.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"

namespace brisora {
namespace {

using platform::Vector2;

class Face : public SocialKit {
 protected:
  static CharacterEye* SideEyes(platform::App& app) {
    CharacterCody::Character* side = Own(app)->characterDirection->SideCharacter();
    return side && side->gameObject()->activeInHierarchy() ? side->CharacterEye() : nullptr;
  }
  static bool Wears(platform::App& app, const std::string& code) {
    const CharacterEye* eyes = SideEyes(app);
    const platform::render::SpriteRenderer* eye = eyes ? eyes->LeftEye() : nullptr;
    return eye && eye->sprite() && eye->sprite()->name().find(code) != std::string::npos;
  }
  // Pixels of the screen inside the side eyes' drawn box that change when the eyes are not drawn:
  // none when something in front of the face hides them.
  int VisibleEyePixels(platform::App& app) {
    platform::render::Renderer* renderer = platform::render::Renderer::Find(app);
    CharacterEye* eyes = SideEyes(app);
    if (!renderer || !eyes) return -1;
    platform::render::SpriteRenderer* drawn[] = {eyes->LeftEye(), eyes->RightEye()};
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (platform::render::SpriteRenderer* r : drawn) {
      if (!r || !r->sprite()) continue;
      const platform::Rect b = r->bounds();
      for (Vector2 corner : {Vector2{b.x, b.y}, Vector2{b.x + b.width, b.y + b.height}}) {
        const Vector2 s = ScreenOf(app, corner);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
      }
    }
    // Both pictures of one moment: drawn again, not stepped.
    testkit::ScreenPicture with, without;
    platform::App::Scope s(app);
    renderer->RenderFrame();
    if (!testkit::ScreenPicture::Take(*renderer, dir.Picture("eyes.png", "BRISORA_FACE_PNG"), with)) return -1;
    for (platform::render::SpriteRenderer* r : drawn)
      if (r) r->set_enabled(false);
    renderer->RenderFrame();
    const bool taken = testkit::ScreenPicture::Take(*renderer, dir.Picture("no-eyes.png"), without);
    for (platform::render::SpriteRenderer* r : drawn)
      if (r) r->set_enabled(true);
    if (!taken) return -1;
    int changed = 0;
    for (float y = lo.y; y <= hi.y; y += 2)
      for (float x = lo.x; x <= hi.x; x += 2) {
        const platform::render::Color32 p = with.At({x, y}), q = without.At({x, y});
        changed += p.r != q.r || p.g != q.g || p.b != q.b;
      }
    return changed;
  }

  // From the pose's start (arms still down) into its hold, at least 70 % of the eyes stay seen.
  void ExpectInViewThroughThePose(platform::App& app, const char* row) {
    const int start = VisibleEyePixels(app);
    EXPECT_GT(start, 3) << row << ": eyes drawn at its start";
    for (double at : {0.35, 0.6, 0.9}) {
      h.StepSeconds(at == 0.35 ? 0.35 : 0.25);
      EXPECT_GE(VisibleEyePixels(app) * 10, start * 7) << row << ", " << at << " s into its pose";
    }
  }

  testkit::TempDir dir;
};

// A side-view emoticon with emotion eyes keeps them in view through its pose: the wave (chosen in
// the emoticon panel, and played idle) holds its arm clear of the face, and the heart pose of a
// heart's giver hides little of it. $BRISORA_FACE_PNG keeps the last picture.
TEST_F(Face, SideEmoticonsKeepTheirEmotionEyesInView) {
  platform::App& a = Enter(kCode, true);
  ASSERT_TRUE(Tap(a, "btnEmoticon"));
  ASSERT_TRUE(Tap(a, "Emoticon_S_Wave"));
  ASSERT_TRUE(h.RunUntil([&] { return Wears(a, "610003"); }, 60)) << "the wave's emotion eyes";
  ExpectInViewThroughThePose(a, "S_Wave");

  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  // Away from the walking NPCs, B a little to A's left.
  WalkTo(a, {880, 1000}, {&b});
  WalkTo(b, ScreenOf(b, At(Own(a)) - Vector2{1.5f, 0}), {&a});
  ASSERT_TRUE(OpenMenu(a, b));
  ASSERT_TRUE(Tap(a, "btnHeart"));
  ASSERT_TRUE(h.RunUntil([&] { return Wears(a, "610005"); }, 60)) << "the heart pose's emotion eyes";
  ExpectInViewThroughThePose(a, "S_Heart");
}

}  // namespace
}  // namespace brisora
