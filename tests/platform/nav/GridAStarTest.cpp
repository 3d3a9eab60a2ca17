/*
 * Checks GridAStar against a plain Dijkstra on random grids. Each round runs the same query twice,
 * once in a single large Advance and once in slices of 1 to 3, so pausing must not change the
 * result. ReferenceCost gives the expected cost, and WalkedCost walks the returned cells again to
 * prove that the path is allowed and costs what the search claims. The seed is fixed, so failures
 * repeat.
 */
#include "platform/nav/GridAStar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <queue>
#include <random>
#include <vector>

using namespace platform;
using namespace platform::nav;

namespace {

constexpr uint32_t kUnreached = UINT32_MAX;

// Plain Dijkstra over every cell with the same moves and costs: the shortest cost to `goal`.
uint32_t ReferenceCost(const WalkGrid& g, int start, int goal) {
  std::vector<uint32_t> best(g.cellCount(), kUnreached);
  using Item = std::pair<uint32_t, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  best[start] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const auto [d, c] = open.top();
    open.pop();
    // A cell is pushed again when its cost improves; older entries no longer match `best` and are
    // skipped.
    if (d != best[c]) continue;
    const int x = c % g.width(), y = c / g.width();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((!dx && !dy) || !g.Walkable(x + dx, y + dy)) continue;
        if (dx && dy && (!g.Walkable(x + dx, y) || !g.Walkable(x, y + dy))) continue;
        // 1000 times the square root of 2, cut to an integer. The test expects equal costs, so
        // these must match the search's own.
        const uint32_t nd = d + (dx && dy ? 1414 : 1000);
        const int n = g.Index(x + dx, y + dy);
        if (nd < best[n]) best[n] = nd, open.push({nd, n});
      }
  }
  return best[goal];
}

// The cells' cost when each leg is a straight or diagonal line walked cell by cell, or kUnreached
// when a leg is not such a line or steps on a blocked cell or past a blocked corner.
uint32_t WalkedCost(const WalkGrid& g, const std::vector<int32_t>& cells) {
  uint32_t cost = 0;
  for (size_t i = 1; i < cells.size(); ++i) {
    int x = cells[i - 1] % g.width(), y = cells[i - 1] / g.width();
    const int tx = cells[i] % g.width(), ty = cells[i] / g.width();
    // The signs of the differences: each is -1, 0 or 1.
    const int dx = (tx > x) - (tx < x), dy = (ty > y) - (ty < y);
    // A leg from (0,0) to (2,3) is refused, as its sides differ and neither is zero; (0,0) to
    // (0,3) passes.
    if (std::abs(tx - x) != std::abs(ty - y) && dx && dy) return kUnreached;
    while (x != tx || y != ty) {
      if (dx && dy && (!g.Walkable(x + dx, y) || !g.Walkable(x, y + dy))) return kUnreached;
      x += dx, y += dy;
      if (!g.Walkable(x, y)) return kUnreached;
      cost += dx && dy ? 1414 : 1000;
    }
  }
  return cost;
}

TEST(GridAStarTest, FindsShortestPathsOnRandomGridsInAnySlices) {
  std::mt19937 random(11);
  // Both are reused for all rounds, so a Begin that kept anything from the last grid would show
  // up.
  GridAStar whole, sliced;
  std::vector<int32_t> cells;
  int found = 0, unreachable = 0;
  for (int round = 0; round < 400; ++round) {
    const int w = 8 + round % 29, h = 5 + round % 17;
    // The blocked share runs from 0.05 to 0.45; round 4, for example, gives 0.25.
    std::bernoulli_distribution blocked(0.05 + 0.4 * (round % 9) / 8.0);
    std::vector<uint8_t> mask(w * h);
    for (uint8_t& m : mask) m = !blocked(random);
    const WalkGrid g = WalkGrid::Make({0, 0}, 1, w, h, mask).value();
    std::uniform_int_distribution<int> cell(0, w * h - 1);
    int start = cell(random), goal = cell(random);
    if (!g.Walkable(start) || !g.Walkable(goal)) continue;
    SCOPED_TRACE(testing::Message() << "round " << round);

    const uint32_t expected = ReferenceCost(g, start, goal);
    whole.Begin(g, start, goal);
    whole.Advance(1 << 30);
    sliced.Begin(g, start, goal);
    // Also caps the sliced loop, so a search that never ends fails the state check instead of
    // hanging.
    int slices = 0;
    while (sliced.state() == GridAStar::State::Running && slices < 100000) sliced.Advance(1 + slices++ % 3);
    if (expected == kUnreached) {
      ++unreachable;
      EXPECT_EQ(whole.state(), GridAStar::State::NoPath);
      EXPECT_EQ(sliced.state(), GridAStar::State::NoPath);
      continue;
    }
    ++found;
    ASSERT_EQ(whole.state(), GridAStar::State::Found);
    EXPECT_EQ(whole.cost(), expected);
    whole.CellPath(cells);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), start);
    EXPECT_EQ(cells.back(), goal);
    EXPECT_EQ(WalkedCost(g, cells), expected);
    EXPECT_EQ(sliced.state(), GridAStar::State::Found);
    EXPECT_EQ(sliced.cost(), expected);
  }
  // Guards against a run that passes because nearly all rounds were skipped or ended the same way.
  EXPECT_GT(found, 100);
  EXPECT_GT(unreachable, 10);
}

}  // namespace
