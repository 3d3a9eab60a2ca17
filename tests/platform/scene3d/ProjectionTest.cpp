/*
 * Follows boxes from world space to pixels and taps from pixels back to boxes. The tests fill a
 * BoxBatch, build it for an orthographic camera and read the resulting quads, colours and runs, or
 * cast the camera's screen ray into the batch. Build sorts far to near, leaves out faces and boxes
 * that can't be seen, and does its work again only when the camera or a box has changed. Raycast
 * works on the boxes themselves and so does not depend on what was drawn.
 */
#include <gtest/gtest.h>

#include "platform/scene3d/BoxBatch.h"
#include "platform/scene3d/OrthoCamera3D.h"
#include "platform/scene3d/Ray3D.h"
#include "platform/scene3d/Vec3.h"

using namespace platform;
using namespace platform::scene3d;

namespace {

constexpr render::Color32 kRed{255, 0, 0}, kBlue{0, 0, 255};

// 100 x 200 pixels, 10 units of height: 10 pixels a unit, looking along +z from z = -50.
OrthoCamera3D FrontCamera() {
  OrthoCamera3D cam;
  cam.set_viewport(100, 200);
  // The size is half the view's height: 20 units over 200 pixels make 10 pixels a unit, and the
  // 100 pixels of width show 10 units.
  cam.set_size(10);
  cam.node().set_localPosition({0, 0, -50});
  return cam;
}

// The box reaches from `at` to `at` + 1 on each axis, so `at` is its lowest corner and not its
// centre; sorting uses that corner.
Box3D UnitBox(Vector3 at, render::Color32 c, int tag) {
  Box3D b;
  b.world = Quaternion::Identity().ToMatrix(at);
  b.local = {{0, 0, 0}, {1, 1, 1}};
  b.SetColor(c, c, c);
  b.sortAnchor = at;
  b.tag = tag;
  return b;
}

TEST(ProjectionTest, KnownBoxLandsOnKnownPixels) {
  const OrthoCamera3D cam = FrontCamera();
  // The world origin lands in the middle of the viewport, with its distance from the camera as
  // depth. Pixel y grows downward, so one unit up moves from 100 to 90.
  EXPECT_TRUE(Near(cam.WorldToScreen({0, 0, 0}), {50, 100, 50}));
  EXPECT_TRUE(Near(cam.WorldToScreen({1, 1, 0}), {60, 90, 50}));
  BoxBatch batch;
  batch.Add() = UnitBox({0, 0, 0}, kRed, 0);
  batch.Build(cam);
  ASSERT_EQ(batch.facesDrawn(), 1);  // only the face toward the camera
  float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (Vector2 p : batch.xy()) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
                                   maxY = std::max(maxY, p.y);
  EXPECT_FLOAT_EQ(minX, 50);
  EXPECT_FLOAT_EQ(maxX, 60);
  EXPECT_FLOAT_EQ(minY, 90);
  EXPECT_FLOAT_EQ(maxY, 100);
}

TEST(ProjectionTest, TurnedCameraSeesThreeFacesAndDrawsFarBoxesFirst) {
  OrthoCamera3D cam = FrontCamera();
  cam.node().set_localPosition({30, 30, -30});
  cam.node().set_localEuler({35, -45, 0});
  BoxBatch batch;
  batch.Add() = UnitBox({0, 0, 5}, kBlue, 1);   // farther along the view
  batch.Add() = UnitBox({0, 0, -5}, kRed, 0);   // nearer: drawn last
  batch.Build(cam);
  // Pitch and yaw together turn three faces of each box toward the camera, 2 x 3 in all.
  EXPECT_EQ(batch.facesDrawn(), 6);
  EXPECT_EQ(batch.colors().front(), kBlue);
  EXPECT_EQ(batch.colors().back(), kRed);
}

TEST(ProjectionTest, OutlinesFollowTheVisibleEdges) {
  BoxBatch batch;
  // The assignment yields the batch's own box, so the outline set through `b` reaches what Build
  // draws.
  Box3D& b = batch.Add() = UnitBox({0, 0, 0}, kRed, 0);
  b.outline = {0, 255, 0};
  batch.Build(FrontCamera());
  EXPECT_EQ(batch.facesDrawn(), 1 + 4);  // the front face and its four edges
}

TEST(ProjectionTest, BoxesOutOfViewAreSkippedAndAStillFrameIsNotProjectedAgain) {
  OrthoCamera3D cam = FrontCamera();
  BoxBatch batch;
  batch.Add() = UnitBox({0, 0, 0}, kRed, 0);
  batch.Add() = UnitBox({0, 40, 0}, kBlue, 1);  // 40 units up: far above the 20-unit-high view
  batch.Build(cam);
  EXPECT_EQ(batch.boxesDrawn(), 1);
  EXPECT_EQ(batch.facesDrawn(), 1);
  // The point projects to pixel (55, -305), well above the viewport, and the ray from there must
  // still hit.
  EXPECT_TRUE(batch.Raycast(cam.ScreenRay(cam.WorldToScreen({0.5f, 40.5f, 0}).xy())).has_value())
      << "a box out of view is still there for rays";

  const int builds = batch.builds();
  batch.Build(cam);
  EXPECT_EQ(batch.builds(), builds) << "nothing changed";
  // At height 38 the view covers 28 to 48, so the blue box at 40 comes in and the red one at 0
  // drops out.
  cam.node().set_localPosition({0, 38, -50});  // the camera moves: projected again
  batch.Build(cam);
  EXPECT_EQ(batch.builds(), builds + 1);
  EXPECT_EQ(batch.boxesDrawn(), 1);
  EXPECT_EQ(batch.colors().front(), kBlue);
  batch.boxes()[1].SetColor(kRed, kRed, kRed);  // a box changes: projected again
  batch.Build(cam);
  EXPECT_EQ(batch.builds(), builds + 2);
  EXPECT_EQ(batch.colors().front(), kRed);
}

TEST(ProjectionTest, OpaqueAndTranslucentQuadsComeInSeparateRunsInDrawingOrder) {
  BoxBatch batch;
  batch.Add() = UnitBox({0, 0, 3}, kRed, 0);
  batch.Add() = UnitBox({0, 0, 2}, {0, 0, 0, 100}, 1);  // translucent, nearer
  batch.Add() = UnitBox({0, 0, 1}, kBlue, 2);           // nearest
  batch.Build(FrontCamera());
  // The two opaque boxes can't share a run, because the translucent one has to be drawn between
  // them.
  ASSERT_EQ(batch.runs().size(), 3u);
  int covered = 0;
  for (size_t i = 0; i < batch.runs().size(); ++i) {
    // Each run starts where the one before it ended, so together they cover the index list without
    // gaps or overlaps.
    EXPECT_EQ(batch.runs()[i].first, covered);
    EXPECT_EQ(batch.runs()[i].blend, i == 1);
    covered += batch.runs()[i].count;
  }
  EXPECT_EQ(covered, static_cast<int>(batch.indices().size()));
}

TEST(RayTest, BoxAndPlaneHitsAndMisses) {
  const Aabb box{{0, 0, 0}, {2, 2, 2}};
  EXPECT_FLOAT_EQ(*RayBox({{1, 1, -5}, {0, 0, 1}}, box), 5);
  // A ray that starts inside the box hits at distance 0.
  EXPECT_FLOAT_EQ(*RayBox({{1, 1, 1}, {0, 0, 1}}, box), 0);
  EXPECT_FALSE(RayBox({{3, 1, -5}, {0, 0, 1}}, box));
  EXPECT_FALSE(RayBox({{1, 1, 5}, {0, 0, 1}}, box));  // behind
  // The result counts lengths of the direction vector: 9 units down to the plane at 2 units a step
  // is 4.5.
  EXPECT_FLOAT_EQ(*RayPlane({{0, 10, 0}, {0, -2, 0}}, {0, 1, 0}, 1), 4.5f);
  // A ray parallel to the plane never meets it.
  EXPECT_FALSE(RayPlane({{0, 10, 0}, {1, 0, 0}}, {0, 1, 0}, 1));
}

TEST(RayTest, TapThroughTheProjectedBoxHitsItFromAnyOrbit) {
  for (float yaw : {-45.0f, 0.0f, 60.0f, 170.0f}) {
    OrthoCamera3D cam = FrontCamera();
    Node3D pivot;
    pivot.set_localEuler({0, yaw, 0});
    cam.node().set_parent(&pivot);
    cam.node().set_localEuler({30, 0, 0});
    // Moves the camera back 50 units along its own pitched view, so it keeps looking at the pivot
    // whatever the yaw.
    cam.node().set_localPosition(Quaternion::Euler(30, 0, 0) * Vector3{0, 0, -50});
    BoxBatch batch;
    batch.Add() = UnitBox({-3, 0, 0}, kRed, 7);
    batch.Add() = UnitBox({3, 0, 2}, kBlue, 9);
    // The centre of the second box, which lies inside its outline from every angle tried here.
    const Vector2 tap = cam.WorldToScreen({3.5f, 0.5f, 2.5f}).xy();
    const auto hit = batch.Raycast(cam.ScreenRay(tap));
    ASSERT_TRUE(hit) << yaw;
    EXPECT_EQ(hit->tag, 9) << yaw;
    EXPECT_FALSE(batch.Raycast(cam.ScreenRay({1, 1}))) << yaw;
  }
}

}  // namespace
