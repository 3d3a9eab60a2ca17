/*
 * Covers the room's grid arithmetic from the bottom up: the lowest cell each wall type allows, the
 * change between cells and world positions, the box a turned piece fills, collision between boxes
 * and with the room, and the marker states. The last tests combine these in FurniturePiece, whose
 * turns must keep its box inside the room. The expected boxes show that a box's maximum is
 * exclusive: a piece from 4 to 7 fills cells 4, 5 and 6.
 */
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "platform/scene3d/Vec3.h"
#include "tower/building/furniture/FurnitureFootprint.h"
#include "tower/building/furniture/FurniturePiece.h"
#include "tower/building/grid/GridCollision.h"
#include "tower/building/grid/RoomGrid.h"

using namespace brisora;
using platform::Vector3;
using platform::scene3d::Near;

namespace {

TEST(RoomGridTest, WallTypesGiveTheirAxisMinimums) {
  struct Case {
    WallType type;
    int x, y, z;
  };
  const Case cases[] = {{WallType::LeftBottom, 0, 1, 1}, {WallType::AllPossible, 1, 1, 1}, {WallType::Right, 1, 0, 0},
                        {WallType::AllImpossible, 0, 0, 0}, {WallType::RightBottom, 1, 1, 0}};
  // The cases show which part raises which axis: the right wall sets the minimum of X to 1, the
  // floor that of Y and the left wall that of Z.
  for (const Case& c : cases) {
    const WallFlags f = WallFlags::Of(c.type);
    EXPECT_EQ(f.AxisMin(Axis::X), c.x) << WallTypeName(c.type);
    EXPECT_EQ(f.AxisMin(Axis::Y), c.y) << WallTypeName(c.type);
    EXPECT_EQ(f.AxisMin(Axis::Z), c.z) << WallTypeName(c.type);
    EXPECT_EQ(f.AxisMin(Axis::NONE), 0);
  }
}

TEST(RoomGridTest, GridPositionsFollowThePivotsAndClamp) {
  platform::scene3d::Node3D room;
  // An offset that differs on each axis, so a swapped axis or a forgotten room position shows up
  // in the results.
  room.set_localPosition({10, 30, -5});
  RoomGrid grid(&room, 15, 1.0f, false);
  EXPECT_TRUE(Near(grid.GetGridPos({15, 0, 15}), {25, 30, 10}));  // (EX.x, C.y, EZ.z)
  EXPECT_TRUE(Near(grid.GetGridPos({-1, 0, 0}), {10, 30, -5}));    // below 0: the pivot
  EXPECT_TRUE(Near(grid.GetGridPos({20, 20, 0}), {25 + 15, 45, -5}));  // walls reach past, the height does not
  EXPECT_FLOAT_EQ(grid.gridPosUnit(), 1);
  // Less the room's position this is 3.4, 1.6 and 2.5. They round to 3, 2 and 2, the last because
  // a half goes to the even number.
  EXPECT_TRUE(Near(grid.WorldPosToGridPos({13.4f, 31.6f, -2.5f}), {3, 2, 2}));  // halves to even
}

TEST(FootprintTest, ThreeByOneByTwoInFourDirections) {
  const Vector3 size{3, 1, 2};
  // Odd directions swap the 3 and the 2. The side of 3 cannot be centred on a cell, so its extra
  // cell changes sides with the turn: x 4 to 7 in direction 0, but 3 to 6 in direction 2.
  const Vector3 expected[4][2] = {{{4, 1, 4}, {7, 2, 6}}, {{4, 1, 3}, {6, 2, 6}}, {{3, 1, 4}, {6, 2, 6}}, {{4, 1, 4}, {6, 2, 7}}};
  for (int d = 0; d < 4; ++d) {
    const GridCollider box = FurnitureFootprint::For(size, d).BoxAt({5, 1, 5}, size, true);
    EXPECT_TRUE(Near(box.minPos, expected[d][0])) << d;
    EXPECT_TRUE(Near(box.maxPos, expected[d][1])) << d;
  }
  // There are four directions, 0 to 3; any other number must give an empty box at the origin.
  EXPECT_TRUE(Near(FurnitureFootprint::For(size, 4).BoxAt({5, 1, 5}, size, true).maxPos, {0, 0, 0}));
}

TEST(CollisionTest, BoxRulesOfTheRoom) {
  const GridCollision c(WallFlags::Of(WallType::AllPossible), 15);
  const auto box = [](Vector3 a, Vector3 b, bool ground = true) { return GridCollider{a, b, ground}; };
  struct Case {
    const char* what;
    GridCollider a, b;
    bool collides;
  };
  // Touching at x = 3 is free, while 1 to 4 against 3 to 5 shares the cell from 3 to 4. Rugs and
  // wallpapers have no thickness on one axis, so a plain volume overlap would never find them; two
  // flat pieces in the same plane must still collide.
  const Case cases[] = {
      {"faces touching", box({1, 1, 1}, {3, 2, 3}), box({3, 1, 1}, {5, 2, 3}), false},
      {"one cell over", box({1, 1, 1}, {4, 2, 3}), box({3, 1, 1}, {5, 2, 3}), true},
      {"rugs at floor height", box({2, 1, 2}, {6, 1, 6}), box({5, 1, 5}, {8, 1, 8}), true},
      {"wallpapers on the X wall", box({1, 2, 2}, {1, 5, 5}, false), box({1, 4, 4}, {1, 6, 6}, false), true},
      {"X and Z wallpapers", box({1, 0, 0}, {1, 15, 15}, false), box({0, 0, 1}, {15, 15, 1}, false), false},
      {"rug and wallpaper", box({1, 1, 1}, {15, 1, 15}), box({0, 0, 1}, {15, 15, 1}, false), false},
  };
  for (const Case& k : cases) EXPECT_EQ(c.IsCollision(k.a, k.b), k.collides) << k.what;
}

TEST(CollisionTest, WallPieceNeedsItsWallAndFloorPieceItsFloor) {
  platform::scene3d::Node3D node;
  RoomGrid grid(&node, 15, 1.0f, false);
  grid.SetWallType(WallType::LeftBottom);
  // Flat at x = 0, the plane of the right wall, which LeftBottom does not have.
  const GridCollider onRightPlane{{0, 3, 4}, {0, 5, 6}, false};
  EXPECT_TRUE(grid.IsCollision(onRightPlane, true, {}));  // no right wall
  const GridCollider floorPiece{{2, 1, 2}, {4, 2, 4}, true};
  EXPECT_FALSE(grid.IsCollision(floorPiece, false, {}));
  grid.SetWallType(WallType::LeftRight);
  EXPECT_TRUE(grid.IsCollision(floorPiece, false, {}));  // no floor
}

TEST(MarkerTest, EditRoomMakesItsMarkersOnceAndColoursUnderABox) {
  platform::scene3d::Node3D node;
  RoomGrid edit(&node, 15, 1.0f, true);
  EXPECT_EQ(edit.markerCount(), 675);
  EXPECT_EQ(RoomGrid(&node, 15, 1.0f, false).markerCount(), 0);
  edit.SetWallType(WallType::AllPossible);
  // The box covers cells 4 to 6 by 4 to 5. Index 7 is its exclusive end and must stay untouched.
  edit.ColorUnder({{4, 1, 4}, {7, 2, 6}, true}, false, GridUnitState::Impossible);
  EXPECT_EQ(edit.Marker(RoomGrid::Plane::Floor, 4, 4), GridUnitState::Impossible);
  EXPECT_EQ(edit.Marker(RoomGrid::Plane::Floor, 6, 5), GridUnitState::Impossible);
  EXPECT_EQ(edit.Marker(RoomGrid::Plane::Floor, 7, 5), GridUnitState::Inactive);
  edit.SetWallType(WallType::AllImpossible);
  edit.ColorUnder({{2, 3, 15}, {4, 5, 15}, false}, true, GridUnitState::Possible);  // flat at z = gridCount
  EXPECT_EQ(edit.Marker(RoomGrid::Plane::LeftWall, 2, 3), GridUnitState::Possible);
}

TEST(FurniturePieceTest, OneCellPieceTurnedFourTimesKeepsItsCell) {
  const FurnitureCatalog catalog = buildingtest::SmallCatalog();
  platform::scene3d::Node3D node;
  RoomGrid grid(&node, 15, 1.0f, false);
  grid.SetWallType(WallType::AllPossible);
  FurniturePiece cube(*catalog.Find(2), {6, 1, 6});
  const GridCollider start = cube.box();
  for (int i = 0; i < 4; ++i) {
    // -1 asks for the next direction, so four calls go once round and end at 0 again.
    cube.SetNowDirection(-1, grid);
    EXPECT_TRUE(Near(cube.box().minPos, start.minPos)) << i;
  }
  EXPECT_EQ(cube.nowDirection(), 0);
  EXPECT_TRUE(Near(cube.NowGrid(), {6, 1, 6}));
}

TEST(FurniturePieceTest, TurnedPieceStaysInsideTheRoom) {
  const FurnitureCatalog catalog = buildingtest::SmallCatalog();
  platform::scene3d::Node3D node;
  RoomGrid grid(&node, 15, 1.0f, false);
  grid.SetWallType(WallType::AllPossible);
  // In direction 0 this box would span x 13 to 16, past the room's edge at 15. Asking for the same
  // direction must leave even such a piece alone.
  FurniturePiece box(*catalog.Find(1), {14, 1, 2});
  box.SetNowDirection(0, grid);  // same direction: nothing
  EXPECT_TRUE(Near(box.NowGrid(), {14, 1, 2}));
  // Direction 3 swaps the sides: at the same cell the box spans x 13 to 15 and z 1 to 4, which
  // fits.
  box.SetNowDirection(3, grid);
  EXPECT_GE(box.box().minPos.z, 1);
  EXPECT_LE(box.box().maxPos.x, 15);
}

}  // namespace
