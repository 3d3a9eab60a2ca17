#include "platform/nav/GridPathFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "NavTestKit.h"
#include "platform/nav/GridPathSearch.h"

using namespace platform;
using namespace platform::nav;
using namespace nav_test;

namespace {

// A wall up column 6 with a way round it over the top.
const std::vector<std::string> kWall = {
    "................",
    "................",
    "......#.........",
    "......#.........",
    "......#.........",
    "......#.........",
    "......#.........",
    "......#.........",
    "......#.........",
    "......#.........",
};

// A closed room (its inside is walkable but cut off) beside open ground.
const std::vector<std::string> kRoom = {
    "..........",
    ".######...",
    ".#....#...",
    ".#....#...",
    ".######...",
    "..........",
};

// Every segment is clear on the grid, except the first one when the start was off the cells.
void ExpectWalkable(const Path& p, const WalkGrid& grid, bool startOffCell = false) {
  for (size_t i = startOffCell ? 1 : 0; i + 1 < p.vectorPath.size(); ++i)
    EXPECT_TRUE(grid.Clear(p.vectorPath[i].xy(), p.vectorPath[i + 1].xy())) << "segment " << i;
}

float Length(const Path& p) {
  float sum = 0;
  for (size_t i = 0; i + 1 < p.vectorPath.size(); ++i)
    sum += Vector3::Distance(p.vectorPath[i], p.vectorPath[i + 1]);
  return sum;
}

WalkGrid Maze(int width, int height) {
  // Long walls with alternating gaps: a search that has to cover most of the grid.
  std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 1);
  for (int x = 4; x < width; x += 8)
    for (int y = 0; y < height; ++y)
      if ((x / 8) % 2 == 0 ? y < height - 3 : y > 2) mask[static_cast<size_t>(y) * width + x] = 0;
  return WalkGrid::Make({0, 0}, 1, width, height, std::move(mask)).value();
}

using PathFinderTest = NavTest;

TEST_F(PathFinderTest, PathRoundAWallFromStartToGoalArrivesInALaterFrame) {
  Use(kWall);
  Answer a;
  const Vector2 start = At(2.2f, 1.3f), goal = At(11.6f, 0.7f);
  Ask(start, goal, a);
  h.Step();  // searched at the end of this frame
  EXPECT_EQ(a.calls, 0);
  h.Step();
  ASSERT_EQ(a.calls, 1);
  ASSERT_FALSE(a.path.error());
  const auto& w = a.path.vectorPath;
  ASSERT_GE(w.size(), 3u);
  EXPECT_EQ(w.front(), Vector3(start));
  EXPECT_EQ(w.back(), Vector3(goal));
  ExpectWalkable(a.path, finder.grid());
  float top = -1e9f;
  for (const Vector3& p : w) top = std::max(top, p.y);
  EXPECT_GT(top, At(0, 8).y);  // over the wall's end
  // Within a tenth of the shortest way round the wall's top (its corners are cell centres).
  const float best = Vector2::Distance(start, At(6, 8)) + Vector2::Distance(At(7, 8), goal) + 0.5f;
  EXPECT_LT(Length(a.path), best * 1.1f);

  h.Step(3);
  EXPECT_EQ(a.calls, 1);
}

TEST_F(PathFinderTest, StraightOpenPathsAreOneSegment) {
  Use(kWall);
  for (auto [from, to] : {std::pair{At(1.5f, 9.5f), At(14.5f, 9.5f)}, std::pair{At(0.5f, 0.5f), At(5.2f, 9.1f)},
                          std::pair{At(13.9f, 8.1f), At(9.1f, 0.2f)}}) {
    const Answer a = Find(from, to);
    ASSERT_EQ(a.calls, 1);
    EXPECT_EQ(a.path.vectorPath, (std::vector<Vector3>{from, to}));
  }
  const Answer same = Find(At(3, 3), At(3, 3));
  EXPECT_EQ(same.path.vectorPath, (std::vector<Vector3>{At(3, 3)}));
}

TEST_F(PathFinderTest, BlockedAndOffGridEndsAndUnreachableGoals) {
  Use(kRoom);
  const WalkGrid& grid = finder.grid();
  // A goal on the room's wall, nearer the cut-off inside: the path ends beside the wall outside.
  Answer a = Find(At(8.5f, 0.5f), At(6.2f, 2.5f));
  ASSERT_FALSE(a.path.error());
  EXPECT_EQ(a.path.vectorPath.back(), Vector3(At(7.5f, 2.5f)));
  ExpectWalkable(a.path, grid);
  // A goal off the grid: the nearest edge cell.
  a = Find(At(8.5f, 0.5f), At(30, 5.4f));
  EXPECT_EQ(a.path.vectorPath.back(), Vector3(At(9.5f, 5.5f)));
  // Starts off the grid and inside the wall (nearer the inside): the path still begins there,
  // then goes to the nearest cell from which the goal can be reached.
  for (auto [start, firstCell] : {std::pair{At(-4, 0.2f), At(0.5f, 0.5f)}, std::pair{At(1.7f, 2.5f), At(0.5f, 2.5f)}}) {
    a = Find(start, At(9.5f, 5.5f));
    ASSERT_FALSE(a.path.error());
    ASSERT_GE(a.path.vectorPath.size(), 3u);
    EXPECT_EQ(a.path.vectorPath[0], Vector3(start));
    EXPECT_EQ(a.path.vectorPath[1], Vector3(firstCell));
    ExpectWalkable(a.path, grid, true);
  }
  // The walkable inside of the room: no path, and no waypoints.
  a = Find(At(8.5f, 0.5f), At(3.5f, 2.5f));
  EXPECT_EQ(a.path.status, PathStatus::Unreachable);
  EXPECT_TRUE(a.path.error());
  EXPECT_TRUE(a.path.vectorPath.empty());
  // Diagonal cells that a walk may not squeeze between are not joined.
  Use({".#", "#."});
  EXPECT_EQ(Find(At(0.5f, 1.5f), At(1.5f, 0.5f)).path.status, PathStatus::Unreachable);

  EXPECT_EQ(Find(At(0, 0), At(NAN, 1)).path.status, PathStatus::BadPoint);
  finder.SetGrid(WalkGrid());
  EXPECT_EQ(Find(At(0, 0), At(1, 1)).path.status, PathStatus::NoWalkableCell);
}

TEST_F(PathFinderTest, LongSearchGoesOnOverFramesWithinTheBudgetAndRequestsKeepTheirOrder) {
  finder.SetGrid(Maze(200, 120));
  const Vector2 from{0.5f, 0.5f}, to{199.5f, 119.5f};
  const Answer whole = Find(from, to);
  ASSERT_EQ(whole.calls, 1);
  ASSERT_FALSE(whole.path.error());
  ExpectWalkable(whole.path, finder.grid());

  finder.set_nodeBudget(500);
  Answer longOne, shortOne;
  const int asked = app.clock().frameCount();
  Ask(from, to, longOne);
  Ask({1.5f, 1.5f}, {2.5f, 1.5f}, shortOne);
  ASSERT_TRUE(h.RunUntil([&] { return shortOne.calls > 0; }, 200));
  EXPECT_GT(longOne.frame - asked, 10);
  EXPECT_GE(shortOne.frame, longOne.frame);  // answered after it, with the budget left over
  EXPECT_LE(shortOne.frame, longOne.frame + 1);
  EXPECT_EQ(longOne.path.vectorPath, whole.path.vectorPath);
}

TEST_F(PathFinderTest, CancelledOrOwnerlessRequestsNeverAnswerAtAnyStage) {
  finder.SetGrid(Maze(200, 120));
  finder.set_nodeBudget(2000);
  const Vector2 from{0.5f, 0.5f}, to{199.5f, 119.5f};
  Answer probe;
  const int asked = app.clock().frameCount();
  Ask(from, to, probe);
  ASSERT_TRUE(h.RunUntil([&] { return probe.calls > 0; }, 100));
  const int searchFrames = probe.frame - asked - 1;  // the answer runs the frame after the search ends
  ASSERT_GT(searchFrames, 3);

  enum class How { Cancel, DestroyOwner, DropToken };
  for (How how : {How::Cancel, How::DestroyOwner, How::DropToken})
    for (int after : {0, 2, searchFrames}) {  // queued, mid-search, answered but not yet run
      SCOPED_TRACE(testing::Message() << "how " << static_cast<int>(how) << " after " << after);
      GameObject* owner = GameObject::Create("owner");
      auto token = std::make_shared<int>(0);
      Answer dropped;
      const PathHandle handle = how == How::DropToken ? Ask(from, to, dropped, token) : Ask(from, to, dropped, owner);
      h.Step(after);
      EXPECT_EQ(dropped.calls, 0);
      switch (how) {
        case How::Cancel: finder.Cancel(handle); break;
        case How::DestroyOwner: Destroy(owner); break;
        case How::DropToken: token.reset(); break;
      }
      Answer next = Find({1.5f, 1.5f}, {2.5f, 1.5f}, searchFrames + 5);
      h.Step(2);
      EXPECT_EQ(dropped.calls, 0);
      EXPECT_FALSE(finder.Pending(handle));
      EXPECT_EQ(next.calls, 1);
      EXPECT_EQ(next.path.vectorPath.size(), 2u);
    }
}

TEST_F(PathFinderTest, AnAnswerMayCancelAnotherAndAskAgain) {
  Use(kWall);
  Answer first, second, third;
  PathHandle firstHandle, secondHandle;
  firstHandle = finder.Request(At(1, 1), At(2, 2), asker, [&](const Path& p) {
    ++first.calls;
    finder.Cancel(secondHandle);  // answered in the same frame, not yet run
    finder.Cancel(firstHandle);   // its own, running: no effect on the path it reads
    first.path = p;
    Ask(At(1, 1), At(3, 3), third);
  });
  secondHandle = Ask(At(1, 1), At(4, 4), second);
  h.Step(2);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(first.path.vectorPath.size(), 2u);
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(third.calls, 0);
  h.Step(2);
  EXPECT_EQ(third.calls, 1);
}

TEST_F(PathFinderTest, ANewGridRestartsTheSearchUnderWay) {
  finder.SetGrid(Maze(200, 120));
  finder.set_nodeBudget(200);
  Answer a;
  Ask({0.5f, 0.5f}, {199.5f, 119.5f}, a);
  h.Step(2);
  finder.SetGrid(WalkGrid::Make({0, 0}, 1, 200, 120, std::vector<uint8_t>(200 * 120, 1)).value());
  finder.set_nodeBudget(PathFinder::kDefaultNodeBudget);
  ASSERT_TRUE(h.RunUntil([&] { return a.calls > 0; }, 5));
  EXPECT_EQ(a.path.vectorPath.size(), 2u);
}

TEST(GridPathSearchTest, ASearchOnAGridOfTheSameSizeAllocatesNothing) {
  const WalkGrid grid = Maze(200, 120);
  GridPathSearch search;
  Path out;
  int finished = 0;
  auto run = [&](Vector2 from, Vector2 to) {
    search.Begin(grid, from, to);
    int budget = 1 << 30;
    finished += search.Advance(budget);
    search.SwapResult(out);
  };
  // Two routes, twice each: the search and `out` swap waypoint buffers, so both have grown.
  const Vector2 a{0.5f, 0.5f}, b{199.5f, 119.5f}, c{199.5f, 0.5f}, d{0.5f, 119.5f};
  for (int i = 0; i < 2; ++i) run(a, b), run(c, d);
  const Path expected = out;
  const int64_t before = Allocations();
  run(a, b);
  run(c, d);
  EXPECT_EQ(Allocations() - before, 0);
  EXPECT_EQ(finished, 6);
  EXPECT_EQ(out.vectorPath, expected.vectorPath);
}

}  // namespace
