/*
 * Checks the layout parser with a small literal that has every part, with the same literal broken
 * in one place at a time, and with the shipped resource file. The first two tests share kSmall,
 * and the broken versions are made by text replacement, so its exact spelling matters as much as
 * its values. The shipped layout is judged against its own grid instead of fixed numbers, so it
 * can be redrawn as long as its places stay walkable.
 */
#include "world/layout/WorldLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brisora {
namespace {

// A file that cannot be opened gives an empty string and no error here; the caller's check of the
// parse result has to catch it.
std::string ShippedText() {
  std::ifstream in(std::string(BRISORA_TEST_DIR) + "/../../../resources/World/WorldLayout.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Four by three cells of size 1 from (-2, -1) cover x -2 to 2 and y -1 to 2. The two # cells cover
// x -1 to 1 and y 0 to 1, and the spawn lies in the open bottom left cell. The walker path spells
// one point as an array and one as an object, since both forms must parse.
const char* kSmall = R"({
 "grid": {"origin": [-2, -1], "cellSize": 1, "rows": ["....", ".##.", "...."]},
 "cameraBounds": {"top": 1, "bottom": -1, "left": -1, "right": 1},
 "yMarkers": {"top": 2, "bottom": -1},
 "spawn": [-1.5, -0.5],
 "ground": {"x": 0, "y": 0, "width": 4, "height": 3},
 "colliders": [{"name": "Rock", "shape": "circle", "center": [0, 0.5], "radius": 0.4, "layer": 8}],
 "props": [{"kind": "rock", "x": 0, "y": 0.5}],
 "seats": [{"x": 1, "y": 1, "dir": 2}],
 "npcPaths": [{"name": "walker", "points": [[0, 0], {"x": 1, "y": 1}]}],
 "npcs": [{"npcIdx": "dress", "npcName": "Kim", "path": "walker", "lines": ["line_1"]}],
 "ambient": [{"kind": "float", "sprite": "butterfly", "x": 1, "y": 0, "radius": 2}, {"kind": "balloon", "sprite": "balloon", "x": 0, "y": 1}]
})";

TEST(WorldLayout, ReadsEveryPartOfASmallLayout) {
  auto parsed = WorldLayout::Parse(kSmall);
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const WorldLayout& l = parsed.value();
  EXPECT_EQ(l.grid.width(), 4);
  EXPECT_EQ(l.grid.height(), 3);
  EXPECT_TRUE(l.Walkable({-1.5f, 1.5f})) << "top row is drawn first";
  // (-0.5 + 2) / 1 = 1.5 gives column 1 and (0.5 + 1) / 1 = 1.5 gives row 1, a # cell.
  EXPECT_FALSE(l.Walkable({-0.5f, 0.5f}));
  EXPECT_FALSE(l.Walkable({5, 5})) << "off the grid";
  EXPECT_FLOAT_EQ(l.yTop, 2);
  ASSERT_EQ(l.colliders.size(), 1u);
  EXPECT_EQ(l.colliders[0].shape, LayoutShape::Circle);
  EXPECT_EQ(l.colliders[0].layer, WorldLayout::kNoWalkLayer);
  EXPECT_FLOAT_EQ(l.props[0].size.x, 1) << "size defaults to 1";
  EXPECT_EQ(l.seats[0].direction, 2);
  ASSERT_EQ(l.npcPaths[0].points.size(), 2u);
  EXPECT_FLOAT_EQ(l.npcPaths[0].points[1].y, 1);
  ASSERT_EQ(l.npcs.size(), 1u);
  // Compares addresses: FindPath returns a pointer into the layout's own npcPaths, not to a copy.
  EXPECT_EQ(l.FindPath(l.npcs[0].path), &l.npcPaths[0]);
  EXPECT_EQ(l.npcs[0].lines, std::vector<std::string>{"line_1"});
  ASSERT_EQ(l.ambient.size(), 2u);
  EXPECT_FLOAT_EQ(l.ambient[0].radius, 2);
  EXPECT_EQ(l.ambient[1].kind, "balloon");
}

TEST(WorldLayout, RefusesWhatItsReadersCannotUse) {
  struct Case {
    const char* what;
    std::string from, to;
  };
  // Each case breaks one rule and leaves the rest valid, so a refusal points to that rule. The
  // spawn case, for example, moves the spawn to (-0.5, 0.5), inside a # cell.
  const Case cases[] = {
      {"ragged grid rows", R"("...."])", R"("..."])"},
      {"unknown cell", R"(".##.")", R"(".#x.")"},
      {"camera bounds upside down", R"("top": 1, "bottom": -1)", R"("top": -2, "bottom": -1)"},
      {"y markers upside down", R"("top": 2, "bottom": -1})", R"("top": -1, "bottom": 2})"},
      {"spawn on a blocked cell", R"([-1.5, -0.5])", R"([-0.5, 0.5])"},
      {"unknown collider shape", R"("circle")", R"("star")"},
      {"collider without radius", R"("radius": 0.4)", R"("radius": 0)"},
      {"text for a number", R"("dir": 2)", R"("dir": "left")"},
      {"point of three numbers", R"([[0, 0],)", R"([[0, 0, 0],)"},
      {"npc on an unknown path", R"("path": "walker")", R"("path": "runner")"},
      {"unknown ambient kind", R"("kind": "balloon")", R"("kind": "kite")"},
  };
  for (const Case& c : cases) {
    std::string text = kSmall;
    const size_t at = text.find(c.from);
    // If kSmall is reworded and a case no longer matches, the test stops here instead of calling
    // replace with npos, which throws.
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    EXPECT_FALSE(WorldLayout::Parse(text).ok()) << c.what;
  }
  // Text cut off in the middle, then valid JSON whose top level is an array instead of an object.
  EXPECT_FALSE(WorldLayout::Parse("{\"grid\": ").ok());
  EXPECT_FALSE(WorldLayout::Parse("[]").ok());
}

// The shipped layout: obstacles block their cells, the open ground around the spawn is walkable
// (taps there walk), the camera bounds and every place lie on the grid.
TEST(WorldLayout, ShippedLayoutIsConsistent) {
  auto parsed = WorldLayout::Parse(ShippedText());
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const WorldLayout& l = parsed.value();
  // Only colliders on the no-walk layer must stand on blocked cells, and only their centre is
  // tested, not their whole extent.
  for (const LayoutCollider& c : l.colliders)
    if (c.layer == WorldLayout::kNoWalkLayer) {
      EXPECT_FALSE(l.Walkable(c.center)) << c.name;
    }
  // Steps of 0.5 are exact in a float, so the loop tests 21 points including both ends, all on the
  // vertical line through the spawn.
  for (float dy = -5; dy <= 5; dy += 0.5f) EXPECT_TRUE(l.Walkable(l.spawn + platform::Vector2{0, dy})) << dy;
  for (const LayoutSeat& s : l.seats) EXPECT_TRUE(l.Walkable(s.position));
  for (platform::Vector2 p : l.hideSpots) EXPECT_TRUE(l.Walkable(p));
  for (platform::Vector2 p : l.gooseAnchors) EXPECT_TRUE(l.Walkable(p));
  for (const LayoutPath& path : l.npcPaths)
    for (platform::Vector2 p : path.points) EXPECT_TRUE(l.Walkable(p)) << path.name;
  EXPECT_TRUE(l.Walkable(l.stage.mainSpot));
  // Two opposite corners are enough, because the bounds and the grid are both upright rectangles.
  EXPECT_GE(l.grid.CellAt({l.cameraBounds.left, l.cameraBounds.top}), 0);
  EXPECT_GE(l.grid.CellAt({l.cameraBounds.right, l.cameraBounds.bottom}), 0);
}

}  // namespace
}  // namespace brisora
