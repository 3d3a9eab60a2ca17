/*
 * Checks where a furniture piece lands when it is dropped at a world point. SetPos turns the point
 * into a cell and, for wall pieces, picks the wall through the direction, using the piece's size
 * and the grid's walls.
 */
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "platform/scene3d/Vec3.h"
#include "tower/building/furniture/FurniturePiece.h"

using namespace brisora;
using platform::Vector3;
using platform::scene3d::Near;

namespace {

// Snapping under a world point in a room on the world axes (one cell a unit).
TEST(FurniturePieceTest, SnappingKeepsPiecesOnTheirFloorOrWall) {
  const FurnitureCatalog catalog = buildingtest::SmallCatalog();
  platform::scene3d::Node3D node;
  RoomGrid grid(&node, 15, 1.0f, false);
  grid.SetWallType(WallType::AllPossible);
  struct Case {
    const char* what;
    int id;
    Vector3 point;
    Vector3 cell;
    int direction;
  };
  // With size 3 x 2 in direction 0 the box reaches from 1 before the cell to 2 past it in x, and 1
  // either way in z. Cell {13, 1, 14} thus gives 12 to 15 and 13 to 15, and {2, 1, 2} starts at 1,
  // clear of the walls.
  const Case cases[] = {
      {"floor piece past the far edge: its box ends at 15", 1, {40, 3, 40}, {13, 1, 14}, 0},
      {"floor piece against the walls: its box starts past them", 1, {-5, 0, -5}, {2, 1, 2}, 0},
      {"floor piece inside: the nearest cell", 1, {6.4f, 9, 8.6f}, {6, 1, 9}, 0},
      {"floor covering: always the middle", 5, {2, 1, 13}, {7, 1, 7}, 0},
      {"wallpaper nearer the left wall", 6, {9, 4, 2}, {8, 0, 1}, 3},
      {"wallpaper nearer the right wall", 6, {2, 4, 9}, {1, 0, 7}, 0},
      {"picture nearer the left wall, clamped in height", 3, {6, 30, 1}, {6, 13, 1}, 3},
  };
  for (const Case& c : cases) {
    FurniturePiece piece(*catalog.Find(c.id), {7, 1, 7});
    piece.SetPos(c.point, grid);
    EXPECT_TRUE(Near(piece.NowGrid(), c.cell)) << c.what << ": " << piece.NowGrid().x << ", " << piece.NowGrid().y
                                               << ", " << piece.NowGrid().z;
    EXPECT_EQ(piece.nowDirection(), c.direction) << c.what;
    EXPECT_LE(piece.box().maxPos.x, 15) << c.what;
    EXPECT_LE(piece.box().maxPos.z, 15) << c.what;
  }
}

}  // namespace
