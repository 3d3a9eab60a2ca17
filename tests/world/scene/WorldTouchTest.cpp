#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "WorldKit.h"
#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/input/Input.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCAnimManager.h"
#include "world/npc/NPCManager.h"

namespace brisora {
namespace {

using platform::Vector2;

class WorldTouch : public WorldKit {
 protected:
  static platform::input::Input& In(platform::App& app) { return platform::input::Input::Of(app); }
  // A finger that goes down, moves to `to` in ten frames, rests a frame and lifts.
  void Drag(platform::App& app, Vector2 from, Vector2 to) {
    platform::input::Input& in = In(app);
    in.InjectPointerDown(0, from);
    for (int i = 1; i <= 10; ++i) {
      in.InjectFrameBreak();
      in.InjectPointerMove(0, Vector2::Lerp(from, to, i / 10.0f));
    }
    in.InjectFrameBreak();
    in.InjectPointerUp(0, to);
    h.Step(14);
  }
  static Vector2 WorldAt(platform::App& app, Vector2 screen) {
    platform::App::Scope s(app);
    const platform::Vector3 w = platform::render::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
  }
  bool Arrives(platform::App& app, Vector2 target) {
    return h.RunUntil([&] { return DistanceSq(At(Own(app)), target) < 0.6f; }, 900);
  }
  static platform::GameObject* Named(platform::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
      if (platform::GameObject* found = Named(*root.GetChild(i), name)) return found;
    return nullptr;
  }
  // Which way a drawn avatar looks on screen, read from its drawing: +1 right, -1 left (the side
  // view's eye lies on that side of its head), 0 in the front view.
  static int Looks(CharacterDirection* dir) {
    CharacterCody::Character* side = dir ? dir->SideCharacter() : nullptr;
    if (!side || !side->gameObject()->activeInHierarchy()) return 0;
    const platform::GameObject* head = side->CharacterBone()->BoneHead();
    const platform::GameObject* eye = Named(*side->gameObject(), "renderer_s_eye_left_head");
    if (!head || !eye) return 0;
    return eye->transform().position().x > head->transform().position().x ? 1 : -1;
  }
  bool Walking(platform::App& app) {
    const Vector2 before = At(Own(app));
    h.Step(10);
    return DistanceSq(At(Own(app)), before) > 0.01f;
  }
};

TEST_F(WorldTouch, TapOnOpenGroundWalksTheAvatarThere) {
  platform::App& app = Enter();
  const Vector2 target = WorldAt(app, kGroundTap);
  ASSERT_GT(DistanceSq(target, At(Own(app))), 1.0f) << "the reference point lies away from the avatar";
  testkit::Finger(h, app).Tap(kGroundTap);
  ASSERT_TRUE(h.RunUntil([&] { return app.trace().Has("walk " + Uid(app)); }, 900)) << Dump(app);
  EXPECT_LT(DistanceSq(At(Own(app)), target), 0.6f) << At(Own(app)).x << "," << At(Own(app)).y;
}

// The own avatar looks the way it walks, and so do the walking NPCs.
TEST_F(WorldTouch, AvatarsLookTheWayTheyWalk) {
  platform::App& app = Enter();
  for (int way : {-1, 1}) {
    const Vector2 screen = ScreenOf(app, At(Own(app))) + Vector2{way * 300.0f, 0};
    testkit::Finger(h, app).Tap(screen);
    ASSERT_TRUE(Walking(app));
    EXPECT_EQ(Looks(Own(app)->characterDirection.get()), way) << "walking " << (way < 0 ? "left" : "right");
  }
  platform::App::Scope s(app);
  int walkers = 0;
  ASSERT_TRUE(h.RunUntil([&] {
    for (const auto& weak : app.FindObjectOfType<NPCManager>(true)->npcs) {
      NPC* npc = weak.get();
      NPCAnimManager* anim = npc ? npc->animMgr.get() : nullptr;
      if (!anim || anim->direction == WorldCharacterDirection::F) continue;
      const float x = npc->transform().position().x;
      h.Step(3);
      const float dx = npc->transform().position().x - x;
      if (std::abs(dx) < 1e-3f || anim->direction == WorldCharacterDirection::F) continue;
      EXPECT_EQ(Looks(anim->characterDirection.get()), dx > 0 ? 1 : -1) << npc->gameObject()->name();
      ++walkers;
    }
    return walkers > 0;
  }, 1200)) << "a walking NPC";
}

// A finger that stays within 100 px of where it went down taps where it ends; one past 100 px
// drags the camera free of the avatar and taps nothing.
TEST_F(WorldTouch, DragOfHundredPixelsIsATapAndPastItAPan) {
  struct Case {
    float pixels;
    bool tap;
  } const cases[] = {{100, true}, {101, false}};
  for (const Case& c : cases) {
    platform::App& app = Enter();
    const Vector2 end = kGroundTap - Vector2{0, c.pixels};
    const Vector2 target = WorldAt(app, end);
    Drag(app, kGroundTap, end);
    EXPECT_EQ(Walking(app), c.tap) << c.pixels;
    EXPECT_EQ(Camera(app)->following(), c.tap) << c.pixels;
    if (c.tap) {
      EXPECT_TRUE(Arrives(app, target)) << c.pixels;
    }
  }
}

// The world point under the finger stays under it; an axis that would leave its bounds keeps its
// value while the other goes on.
TEST_F(WorldTouch, DragPansWithinTheBoundsPerAxis) {
  platform::App& app = Enter();
  const Vector2 from{1000, 960}, to{80, 860};
  const Vector2 grabbed = WorldAt(app, from + (to - from) * 0.2f);  // under the finger after its 2nd step
  Drag(app, from, to);
  EXPECT_LT(DistanceSq(WorldAt(app, to), grabbed), 0.01f) << "the grabbed point follows the finger";
  platform::Vector3 last = CameraAt(app);
  for (int i = 0; i < 3; ++i) {
    Drag(app, from, to);
    const platform::Vector3 now = CameraAt(app);
    EXPECT_GT(now.y, last.y) << "y goes on, drag " << i;
    EXPECT_LE(now.x, 19.0f) << "x stays within the right bound";
    last = now;
  }
  const float x = last.x;
  Drag(app, from, to);
  EXPECT_FLOAT_EQ(CameraAt(app).x, x) << "x past its bound is kept, not clamped";
}

TEST_F(WorldTouch, PinchKeepsTheSizeWithinItsLimitsAndNeverTaps) {
  platform::App& app = Enter();
  const Vector2 start = At(Own(app));
  float lowest = 100, highest = 0;
  auto pinch = [&](float from, float to) {
    In(app).InjectPinch({540, 960}, from, to, 10);
    for (int i = 0; i < 14; ++i) {
      h.Step();
      lowest = std::min(lowest, Camera(app)->size());
      highest = std::max(highest, Camera(app)->size());
    }
  };
  pinch(100, 1500);  // fingers apart: zoom in
  EXPECT_FLOAT_EQ(Camera(app)->size(), CameraManager::kMinSize);
  pinch(1500, 100);
  pinch(1500, 100);
  EXPECT_FLOAT_EQ(Camera(app)->size(), CameraManager::kMaxSize);
  EXPECT_GE(lowest, CameraManager::kMinSize);
  EXPECT_LE(highest, CameraManager::kMaxSize);
  h.Step(30);
  EXPECT_LT(DistanceSq(At(Own(app)), start), 0.01f) << "a pinch ends in no tap";
}

// After a pan, the next tap that walks glides the camera back at 10 units a second, then follows.
TEST_F(WorldTouch, TapAfterAPanGlidesTheCameraBack) {
  platform::App& app = Enter();
  Drag(app, {540, 1400}, {540, 800});
  ASSERT_FALSE(Camera(app)->following());
  testkit::Finger(h, app).Tap({700, 1000});
  EXPECT_TRUE(Camera(app)->gliding());
  platform::Vector3 before = CameraAt(app);
  h.Step();
  const platform::Vector3 after = CameraAt(app);
  const float step = std::hypot(after.x - before.x, after.y - before.y);
  EXPECT_NEAR(step, CameraManager::AUTO_MOVE_SPEED / 60.0f, 0.02f);
  ASSERT_TRUE(h.RunUntil([&] { return Camera(app)->following(); }, 600));
  h.Step();
  EXPECT_LT(DistanceSq({CameraAt(app).x, CameraAt(app).y}, At(Own(app))), 0.01f);
}

// Escape asks whether to go back; NO stays in the world.
TEST_F(WorldTouch, BackKeyAsksAndNoStays) {
  platform::App& app = Enter();
  In(app).InjectKeyDown(platform::input::Key::Escape);
  h.Step(3);
  In(app).InjectKeyUp(platform::input::Key::Escape);
  h.Step(2);
  EXPECT_GE(app.trace().Matching("popup YES_OR_NO \"Leave the world?\"").size(), 3u) << "asked every frame held";
  ASSERT_TRUE(Tap(app, "btnNo", 30));
  h.Step(30);
  EXPECT_TRUE(InScene(app, "World"));
  EXPECT_FALSE(app.Find("YesOrNoPopup"));
  EXPECT_FALSE(app.trace().Has("room left"));
}

}  // namespace
}  // namespace brisora
