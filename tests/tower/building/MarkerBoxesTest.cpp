/*
 * Follows the edit room's markers from their states in the grid to the boxes drawn for them.
 * ControlActiveGridUnit sets the states from the selected piece's box, and MarkerBoxes then adds a
 * box for each marker to be drawn, so the grid has to be updated before Add is called.
 */
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "tower/building/view/MarkerBoxes.h"

using namespace brisora;
using State = GridUnitState;
using Plane = RoomGrid::Plane;

namespace {

int Count(const RoomGrid& g, Plane plane, State state) {
  int n = 0;
  for (int i = 0; i < g.gridCount(); ++i)
    for (int j = 0; j < g.gridCount(); ++j) n += g.Marker(plane, i, j) == state;
  return n;
}

TEST(MarkerBoxesTest, ASelectedPieceShowsItsGridAndItsCellsAndOnlyShownMarkersAreDrawn) {
  const FurnitureCatalog catalog = buildingtest::SmallCatalog();
  TowerRoom edit(nullptr, catalog, true);
  edit.Init(RoomData(0, 0, WallType::LeftBottom));
  buildingtest::Lay(edit);
  RoomGrid& grid = edit.grid();
  // Three planes (floor, left wall, right wall) of 15 x 15 cells.
  ASSERT_EQ(grid.markerCount(), 675);

  const FurniturePiece cube(*catalog.Find(2), {4, 1, 4});
  grid.ControlActiveGridUnit(&cube.box(), false, true);
  EXPECT_EQ(Count(grid, Plane::Floor, State::Possible), 1);
  // The cube covers one cell, which leaves 224 of the floor's 225.
  EXPECT_EQ(Count(grid, Plane::Floor, State::General), 224);
  EXPECT_EQ(Count(grid, Plane::LeftWall, State::Inactive), 225) << "a floor piece shows the floor only";

  MarkerBoxes markers;
  platform::scene3d::BoxBatch batch;
  markers.Add(edit, batch, 2, {});
  EXPECT_EQ(batch.boxes().size(), 225u - 15u) << "the row under the left wall is hidden by it";

  // a wall piece that does not fit: the left wall (the one that exists) and red under the piece
  const FurniturePiece picture(*catalog.Find(3), {6, 4, 1}, 3);
  grid.ControlActiveGridUnit(&picture.box(), true, false);
  EXPECT_EQ(Count(grid, Plane::Floor, State::Inactive), 225);
  EXPECT_EQ(Count(grid, Plane::RightWall, State::Inactive), 225);
  // The picture is 2 x 2 on the wall, so four cells turn red.
  EXPECT_EQ(Count(grid, Plane::LeftWall, State::Impossible), 4);
  // Add appends to the batch, so the boxes of the earlier state must be cleared first.
  batch.Clear();
  markers.Add(edit, batch, 2, {});
  EXPECT_EQ(batch.boxes().size(), 225u - 15u) << "the row inside the floor slab";
  int red = 0;
  // Markers are told apart by face colour, which works because Add was given the default look too.
  for (const auto& b : batch.boxes()) red += b.faces[0] == MarkerBoxes::Look{}.impossible;
  EXPECT_EQ(red, 4);

  grid.ControlActiveGridUnit(nullptr, false, true);  // deselected: all off
  batch.Clear();
  markers.Add(edit, batch, 2, {});
  EXPECT_TRUE(batch.boxes().empty());
  EXPECT_EQ(markers.made(), 1) << "made once, only recoloured";
}

}  // namespace
