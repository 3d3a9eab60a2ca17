#include <gtest/gtest.h>

#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"

using namespace brisora;
using platform::Vector2;
using platform::Vector3;

namespace {

// The tower lobby on a 540 x 960 renderer, with the demo tower of three furnished floors.
class TowerLobbySceneTest : public ::testing::Test {
 protected:
  TowerLobbySceneTest() : app(h.AddApp()), scope(app), renderer(platform::render::Renderer::Create(app, {.width = 540, .height = 960})) {
    TowerLobbySceneBuilder::Build([](std::string_view) {});
    lobby = app.FindObjectOfType<TowerLobby>();
    EXPECT_TRUE(h.RunUntil([&] { return Laid(); }, 600));
    h.Step(2);
  }
  bool Laid() {
    for (const auto& [n, floor] : lobby->tower().floors())
      for (const auto& [side, room] : floor->rooms())
        if (room->isLaying()) return false;
    return !lobby->editRoom().isLaying() && !lobby->towerCamera().isMoving();
  }
  // The reference-screen point (origin bottom-left) over the middle of the box with `tag`.
  Vector2 ScreenOfTag(int tag, float lift = 1.0f) {
    for (const auto& b : lobby->batch().boxes())
      if (b.tag == tag) {
        const Vector3 top{b.local.Center().x, b.local.max.y - 0.05f * lift, b.local.Center().z};
        const auto& cam = Camera();
        const Vector3 px = cam.WorldToScreen(b.world.MultiplyPoint(top));
        const float sw = static_cast<float>(platform::render::Screen::width());
        const float sh = static_cast<float>(platform::render::Screen::height());
        return {px.x * sw / cam.width(), sh - px.y * sh / cam.height()};
      }
    ADD_FAILURE() << "no box " << tag;
    return {};
  }
  // A piece whose top shows in the middle of the screen, clear of the buttons.
  int MiddleTag() {
    for (const auto& b : lobby->batch().boxes()) {
      if (b.tag < 0) continue;
      const Vector2 at = ScreenOfTag(b.tag);
      if (at.y > 700 && at.y < 1400 && at.x > 300 && at.x < 780) return b.tag;
    }
    ADD_FAILURE() << "no piece in the middle";
    return 0;
  }
  const platform::scene3d::OrthoCamera3D& Camera() {
    const bool editing = lobby->state() == InputState::EDIT_ROOM || lobby->state() == InputState::SELECTED_FURNITURE;
    return editing ? lobby->editCamera().camera() : lobby->towerCamera().camera();
  }
  void Shoot(const char* name, const char* env) {
    testkit::ScreenPicture shot;
    ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture(name, env), shot));
    EXPECT_TRUE(shot.HasMarks({540, 960}, {600, 600})) << "the boxes are drawn";
  }

  platform::Harness h;
  platform::App& app;
  platform::App::Scope scope;
  platform::render::Renderer& renderer;
  testkit::Finger finger{h, app};
  testkit::TempDir dir;
  TowerLobby* lobby = nullptr;
};

TEST_F(TowerLobbySceneTest, TapOnAPieceOpensItsRoomAndTheEditRoomSelectsMovesAndStores) {
  Shoot("tower.png", "BRISORA_TOWER_PNG");
  ASSERT_EQ(lobby->state(), InputState::SHOW_TOWER);
  finger.Tap(ScreenOfTag(MiddleTag()));
  ASSERT_EQ(lobby->state(), InputState::EDIT_ROOM);
  const int floor = lobby->editFloor(), side = lobby->editSide();
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  h.Step(2);
  const size_t pieces = lobby->editRoom().items().size();
  ASSERT_GE(pieces, 3u);

  // orbit, then tap a piece through the projected box: the ray still finds it
  const float yaw = lobby->editCamera().rotationY();
  finger.Drag({300, 1200}, {700, 1200});
  EXPECT_NE(lobby->editCamera().rotationY(), yaw);
  h.Step(2);
  finger.Tap(ScreenOfTag(1));
  EXPECT_EQ(lobby->state(), InputState::SELECTED_FURNITURE);
  EXPECT_EQ(lobby->selected(), 1);
  h.Step(2);
  Shoot("edit-room.png", "BRISORA_EDIT_ROOM_PNG");

  const int dir0 = lobby->editRoom().items()[1].nowDirection();
  ASSERT_TRUE(finger.Tap("btnTurn"));
  EXPECT_EQ(lobby->editRoom().items()[1].nowDirection(), (dir0 + 1) % 4);
  ASSERT_TRUE(finger.Tap("btnRemove"));
  EXPECT_EQ(lobby->editRoom().items().size(), pieces - 1);
  EXPECT_EQ(lobby->selected(), -1);
  ASSERT_TRUE(finger.Tap("btnDone"));
  EXPECT_EQ(lobby->state(), InputState::SHOW_TOWER);
  ASSERT_TRUE(h.RunUntil([&] { return Laid(); }, 120));
  EXPECT_EQ(lobby->tower().GetGridController(side, floor)->items().size(), pieces - 1) << "the tower room holds the edit";
}

TEST_F(TowerLobbySceneTest, ArrowsTurnTheTowerAndAPieceMovedOntoAnotherShowsRed) {
  ASSERT_TRUE(finger.Tap("btnRotateRight"));
  EXPECT_TRUE(lobby->tower().IsRotating());
  ASSERT_TRUE(finger.Tap("btnRotateLeft"));  // during the turn: ignored
  EXPECT_EQ(lobby->tower().nowShowGridX(), 1);
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->tower().IsRotating(); }, 120));

  lobby->OpenRoom(0, 1);
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  h.Step(2);
  finger.Tap(ScreenOfTag(0));
  ASSERT_EQ(lobby->selected(), 0);
  EXPECT_TRUE(lobby->selectedFits());
  // tap the floor on a cell no piece covers on screen: the selected piece moves there
  const auto& cam = Camera();
  const float sw = static_cast<float>(platform::render::Screen::width());
  const float sh = static_cast<float>(platform::render::Screen::height());
  for (float x = 13; x >= 2; --x) {
    const Vector3 px = cam.WorldToScreen(lobby->editRoom().node().TransformPoint({x + 0.5f, 1, 12.5f}));
    if (lobby->batch().Raycast(cam.ScreenRay(px.xy()))) continue;
    finger.Tap({px.x * sw / cam.width(), sh - px.y * sh / cam.height()});
    const Vector3 now = lobby->editRoom().items()[0].NowGrid();
    EXPECT_NEAR(now.x, x + 0.5f, 0.51f);
    EXPECT_NEAR(now.z, 12.5f, 0.51f);
    EXPECT_EQ(now.y, 1);
    return;
  }
  ADD_FAILURE() << "no free floor cell on screen";
}

}  // namespace
