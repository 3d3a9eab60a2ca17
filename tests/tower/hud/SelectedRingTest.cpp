/*
 * Checks the ring of buttons around a selected piece in the room editor. A piece's box in the 3D
 * batch is projected to a screen point, tapped there like a player would, and then turned and
 * removed by the ring's buttons. A box's tag, the selection and the index into the room's items
 * are one number, which ties the picture to the data.
 */
#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "tests/tower/hud/LobbyFixture.h"
#include "tower/building/hud/UI_SelectedUi.h"

using namespace brisora;
using platform::Vector2;
using platform::Vector3;

namespace {

class SelectedRingTest : public hudtest::LobbyTest {
 protected:
  // The reference-screen point (origin bottom-left) over the top of the edit room's piece `tag`.
  Vector2 ScreenOfTag(int tag) {
    for (const auto& b : lobby->batch().boxes())
      if (b.tag == tag) {
        // Aims 0.05 below the box's top, in the box's own space, so the point lies within the
        // piece and not on its edge.
        const Vector3 top{b.local.Center().x, b.local.max.y - 0.05f, b.local.Center().z};
        const auto& cam = lobby->ActiveCamera();
        const Vector3 px = cam.WorldToScreen(b.world.MultiplyPoint(top));
        const float sw = static_cast<float>(platform::render::Screen::width());
        const float sh = static_cast<float>(platform::render::Screen::height());
        // Scales from the camera's picture size to the screen's and turns y over: px.y of 0, the
        // picture's top, becomes sh, and px.y of cam.height() becomes 0.
        return {px.x * sw / cam.width(), sh - px.y * sh / cam.height()};
      }
    // Records the failure and returns the origin, so the test runs on and stops at its check of
    // the selection.
    ADD_FAILURE() << "no box " << tag;
    return {};
  }
  UI_SelectedUi* ring() { return app.FindObjectOfType<UI_SelectedUi>(); }
};

TEST_F(SelectedRingTest, TheRingFollowsTheSelectionAndItsButtonsActOnThePiece) {
  Furnish();
  lobby->OpenRoom(0, 1);
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  h.Step(2);
  EXPECT_FALSE(ring()->isShown());
  EXPECT_FALSE(Shown("btnTowerSetting")) << "the editor's buttons have the top to themselves";
  // the first floor piece that is neither a covering nor on a wall
  int tag = -1;
  for (int i = 0; i < static_cast<int>(lobby->editRoom().items().size()); ++i) {
    const FurniturePiece& p = lobby->editRoom().items()[i];
    if (p.entry().info.layer == ItemLayer::GroundFurniture && !p.isFullFloorItem()) {
      tag = i;
      break;
    }
  }
  ASSERT_GE(tag, 0);
  finger.Tap(ScreenOfTag(tag));
  ASSERT_EQ(lobby->selected(), tag);
  ASSERT_TRUE(h.RunUntil([&] { return ring()->isShown(); }, 10));
  ASSERT_TRUE(finger.WaitFor("btnItemTurn")) << "a floor piece can turn";
  h.Step(40);
  Shoot("ring.png", "BRISORA_HUD_RING_PNG");
  // Read before the tap, as the piece turns in place and the old direction is lost.
  const int dir = lobby->editRoom().items()[tag].nowDirection();
  ASSERT_TRUE(finger.Tap("btnItemTurn"));
  EXPECT_NE(lobby->editRoom().items()[tag].nowDirection(), dir);
  const size_t pieces = lobby->editRoom().items().size();
  ASSERT_TRUE(finger.Tap("btnItemRemove"));
  ASSERT_TRUE(h.RunUntil([&] { return lobby->editRoom().items().size() == pieces - 1; }, 120));
  // Indices shift when a piece goes, so a selection that was kept could point at a different
  // piece.
  EXPECT_EQ(lobby->selected(), -1);
  ASSERT_TRUE(h.RunUntil([&] { return !ring()->isShown(); }, 10));
}

}  // namespace
