#include "platform/nav/WalkGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::nav;

namespace {

// 0.5-unit cells from (-2, -1): cell (x, y) has its centre at (-1.75 + 0.5x, -0.75 + 0.5y).
WalkGrid Grid(const std::vector<std::string>& rows) { return WalkGrid::FromRows({-2, -1}, 0.5f, rows).value(); }

TEST(WalkGridTest, LayoutDataIsCheckedAndRowsReadTopFirst) {
  EXPECT_FALSE(WalkGrid::FromRows({0, 0}, 1, {}).ok());
  EXPECT_FALSE(WalkGrid::FromRows({0, 0}, 1, {"..", "."}).ok());
  EXPECT_FALSE(WalkGrid::FromRows({0, 0}, 1, {".x"}).ok());
  EXPECT_FALSE(WalkGrid::FromRows({0, 0}, 0, {".."}).ok());
  EXPECT_FALSE(WalkGrid::FromRows({0, 0}, NAN, {".."}).ok());
  EXPECT_FALSE(WalkGrid::Make({0, 0}, 1, 2, 2, {1, 1, 1}).ok());
  EXPECT_FALSE(WalkGrid::Make({0, 0}, 1, 0, 2, {}).ok());

  const WalkGrid g = Grid({"#.", ".."});
  EXPECT_EQ(g.width(), 2);
  EXPECT_EQ(g.height(), 2);
  EXPECT_FALSE(g.Walkable(0, 1));  // the top-left cell
  EXPECT_TRUE(g.Walkable(0, 0));
  EXPECT_FALSE(g.Walkable(-1, 0));
  EXPECT_EQ(g.CellAt({-1.9f, -0.6f}), g.Index(0, 0));
  EXPECT_EQ(g.CellAt({-1.1f, -0.1f}), g.Index(1, 1));
  EXPECT_EQ(g.CellAt({-1.0f, 0}), -1);  // the far edge is off the grid
  EXPECT_EQ(g.CellAt({NAN, 0}), -1);
  EXPECT_EQ(g.Centre(g.Index(1, 1)), Vector2(-1.25f, -0.25f));
}

TEST(WalkGridTest, AreasJoinOnlyWhatAWalkCanReach) {
  // The right column meets the bottom row only at a corner, which a walk may not cut.
  const WalkGrid g = Grid({
      "..#.",
      "..#.",
      "###.",
      "...#",
  });
  const int topLeft = g.Area(g.Index(0, 3));
  EXPECT_EQ(g.Area(g.Index(1, 2)), topLeft);
  EXPECT_NE(g.Area(g.Index(3, 1)), topLeft);
  EXPECT_EQ(g.Area(g.Index(3, 3)), g.Area(g.Index(3, 1)));
  EXPECT_NE(g.Area(g.Index(2, 0)), g.Area(g.Index(3, 1)));  // diagonal neighbours only
  EXPECT_EQ(g.Area(g.Index(2, 2)), -1);
}

TEST(WalkGridTest, NearestWalkableCellByDistanceOptionallyWithinAnArea) {
  const WalkGrid g = Grid({
      "......",
      ".####.",
      ".####.",
      "######",
      "......",
  });
  // Inside the block, nearer the left column than the top row.
  EXPECT_EQ(g.NearestWalkable({-1.2f, 0.6f}), g.Index(0, 3));
  // Nearer the bottom row, which is another area; within the top area it is the left column.
  const Vector2 low{-0.8f, -0.4f};
  EXPECT_EQ(g.NearestWalkable(low), g.Index(2, 0));
  EXPECT_EQ(g.NearestWalkable(low, g.Area(g.Index(0, 4))), g.Index(0, 2));
  // Off the grid: brought to its edge first.
  EXPECT_EQ(g.NearestWalkable({-30, 30}), g.Index(0, 4));
  EXPECT_EQ(g.NearestWalkable({5, -0.8f}), g.Index(5, 0));
  EXPECT_EQ(Grid({"##"}).NearestWalkable({0, 0}), -1);
  EXPECT_EQ(WalkGrid().NearestWalkable({0, 0}), -1);
}

TEST(WalkGridTest, ClearSegmentsStayOnWalkableCellsAndCutNoCorner) {
  const WalkGrid g = Grid({
      "......",
      "..#...",
      "...#..",
      "......",
  });
  auto centre = [&](int x, int y) { return g.Centre(g.Index(x, y)); };
  struct Case {
    const char* what;
    Vector2 a, b;
    bool clear;
  } cases[] = {
      {"along the top row", centre(0, 3), centre(5, 3), true},
      {"along the bottom row, backwards", centre(5, 0), centre(0, 0), true},
      {"through a blocked cell", centre(0, 2), centre(5, 2), false},
      {"between the blocked cells' corners", centre(1, 0), centre(4, 3), false},
      {"grazing one blocked corner", centre(0, 1), centre(2, 3), false},
      {"a shallow line below the block", centre(0, 1), centre(2, 0), true},
      {"one cell", centre(1, 1), centre(1, 1) + Vector2(0.1f, 0.1f), true},
      {"into a blocked cell", centre(1, 1), centre(2, 2), false},
      {"leaving the grid", centre(5, 3), centre(5, 3) + Vector2(1, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g.Clear(c.a, c.b), c.clear) << c.what;
    EXPECT_EQ(g.Clear(c.b, c.a), c.clear) << c.what << " (reversed)";
  }
}

}  // namespace
