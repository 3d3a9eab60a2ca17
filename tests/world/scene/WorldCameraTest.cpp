#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WorldKit.h"
#include "platform/input/Input.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "world/base/WorldLayoutPainter.h"
#include "world/layout/WorldLayout.h"
#include "world/scene/WorldSceneBuilder.h"

namespace brisora {
namespace {

using platform::Vector2;
using platform::Vector3;

struct Box {
  Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  void Add(Vector2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  bool Holds(const Box& b) const { return b.lo.x >= lo.x && b.lo.y >= lo.y && b.hi.x <= hi.x && b.hi.y <= hi.y; }
  std::vector<Vector2> Corners() const { return {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}}; }
};

std::string Shown(const Box& b) {
  return "[" + std::to_string(b.lo.x) + ", " + std::to_string(b.lo.y) + "] .. [" + std::to_string(b.hi.x) + ", " +
         std::to_string(b.hi.y) + "]";
}

// Every point of a walkable cell: the camera follows the avatar wherever it stands.
Box Walkable(const platform::nav::WalkGrid& grid) {
  Box box;
  const float cell = grid.cellSize();
  for (int y = 0; y < grid.height(); ++y)
    for (int x = 0; x < grid.width(); ++x)
      if (grid.Walkable(x, y)) {
        const Vector2 corner = grid.origin() + Vector2{x * cell, y * cell};
        box.Add(corner);
        box.Add(corner + Vector2{cell, cell});
      }
  return box;
}

class WorldCamera : public WorldKit {
 protected:
  // The camera's centre at `spot`, as when it follows an avatar standing there.
  void Place(platform::App& app, Vector2 spot) {
    {
      platform::App::Scope s(app);
      if (!spot_) spot_ = platform::GameObject::Create("cameraSpot");
      spot_->transform().set_position({spot.x, spot.y, 0});
      Camera(app)->FollowCharacter(spot_.get());
    }
    h.Step();
  }
  static Box View(platform::App& app) {
    platform::App::Scope s(app);
    const platform::render::Camera* cam = platform::render::Camera::main();
    const Vector3 lo = cam->ViewportToWorldPoint({0, 0, 0}), hi = cam->ViewportToWorldPoint({1, 1, 0});
    return {{lo.x, lo.y}, {hi.x, hi.y}};
  }
  static Box Drawn(const WorldLayout& layout) {
    const LayoutRect area = WorldLayoutPainter::DrawnArea(layout);
    return {area.center - area.size / 2, area.center + area.size / 2};
  }
  // Where the camera's centre can go: wherever the avatar stands, and within the pan bounds.
  static Box Reach(const WorldLayout& layout) {
    Box reach = Walkable(layout.grid);
    const CameraBounds& b = layout.cameraBounds;
    reach.Add({b.left, b.bottom});
    reach.Add({b.right, b.top});
    return reach;
  }
  // Fingers closing (zoom out) or opening (zoom in) until the size stays at its limit.
  void PinchTo(platform::App& app, float limit) {
    const bool out = limit > Camera(app)->size();
    for (int i = 0; i < 10 && Camera(app)->size() != limit; ++i) {
      platform::input::Input::Of(app).InjectPinch({540, 960}, out ? 1500 : 100, out ? 100 : 1500, 10);
      h.Step(14);
    }
    ASSERT_FLOAT_EQ(Camera(app)->size(), limit);
  }

  platform::Weak<platform::GameObject> spot_;
};

// At the start size and at both pinch limits, the camera over each corner of where it can go sees
// only the drawn world (the reach is a box, so its corners are the farthest places).
TEST_F(WorldCamera, ViewStaysOnTheDrawnWorldAtEveryReachablePlaceAndZoom) {
  platform::App& app = Enter();
  const WorldLayout* layout = nullptr;
  {
    platform::App::Scope s(app);
    layout = WorldLayout::Current();
  }
  ASSERT_TRUE(layout);
  const Box drawn = Drawn(*layout), reach = Reach(*layout);
  for (float size : {CameraManager::kStartSize, CameraManager::kMinSize, CameraManager::kMaxSize}) {
    if (size != Camera(app)->size()) PinchTo(app, size);
    for (Vector2 corner : reach.Corners()) {
      Place(app, corner);
      EXPECT_TRUE(drawn.Holds(View(app))) << "size " << size << " at " << corner.x << ", " << corner.y << ": view "
                                          << Shown(View(app)) << " past the drawing " << Shown(drawn);
    }
  }
}

// $BRISORA_CAMERA_EDGE_PNG keeps the picture (the last corner). Zoomed out fully over each corner
// of the walkable ground, the screen's outer side shows the ground drawn beyond the fence, not the
// camera's bare background.
TEST_F(WorldCamera, ZoomedOutOverACornerTheScreenSideShowsDrawnGround) {
  platform::App& app = Enter(kCode, true);
  PinchTo(app, CameraManager::kMaxSize);
  Box walkable;
  {
    platform::App::Scope s(app);
    walkable = Walkable(WorldLayout::Current()->grid);
  }
  platform::render::Renderer* renderer = platform::render::Renderer::Find(app);
  ASSERT_TRUE(renderer);
  const testkit::TempDir dir;
  for (Vector2 corner : walkable.Corners()) {
    Place(app, corner);
    h.Step();
    testkit::ScreenPicture shot;
    ASSERT_TRUE(testkit::ScreenPicture::Take(*renderer, dir.Picture("edge.png", "BRISORA_CAMERA_EDGE_PNG"), shot));
    const Vector2 side{corner.x < 0 ? 8.0f : 1072.0f, 960};
    EXPECT_FALSE(shot.Is(side, WorldSceneBuilder::kBackground, 12)) << "bare background at " << corner.x << ", "
                                                                   << corner.y;
  }
}

}  // namespace
}  // namespace brisora
