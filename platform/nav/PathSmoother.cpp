#include "platform/nav/PathSmoother.h"

namespace platform::nav {

PathSmoother::Corners::Corners(const WalkGrid& grid, Vector2 start, bool startOffCell, std::span<const int32_t> cells,
                               Vector2 goal)
    : grid_(grid), cells_(cells), goal_(goal), i_(startOffCell ? static_cast<size_t>(-1) : 0), point_(start) {}

// A start brought onto the grid walks to its cell's centre first (index 0); otherwise the first
// cell is where the start already is, and Next() begins at index 1.
bool PathSmoother::Corners::Turns(size_t i) const {
  if (i == 0) return true;
  const int w = grid_.width();
  auto way = [w](int from, int to, bool vertical) {
    const int d = vertical ? to / w - from / w : to % w - from % w;
    return (d > 0) - (d < 0);
  };
  const int a = cells_[i - 1], b = cells_[i], c = cells_[i + 1];
  return way(a, b, false) != way(b, c, false) || way(a, b, true) != way(b, c, true);
}

bool PathSmoother::Corners::Next() {
  if (done_) return false;
  // Interior cells only: the last cell is stood for by the goal point.
  for (++i_; i_ + 1 < cells_.size(); ++i_)
    if (Turns(i_)) {
      point_ = grid_.Centre(cells_[i_]);
      return true;
    }
  done_ = true;
  point_ = goal_;
  return true;
}

void PathSmoother::Smooth(const WalkGrid& grid, Vector2 start, bool startOffCell, std::span<const int32_t> cells,
                          Vector2 goal, std::vector<Vector3>& out) {
  out.clear();
  out.emplace_back(start);
  Corners corners(grid, start, startOffCell, cells, goal);
  if (!corners.Next()) return;
  Vector2 anchor = start, candidate = corners.point();
  // Greedy: keep a corner only when the anchor cannot see the one after it.
  while (corners.Next()) {
    const Vector2 next = corners.point();
    if (!grid.Clear(anchor, next)) {
      out.emplace_back(candidate);
      anchor = candidate;
    }
    candidate = next;
  }
  if (!(candidate == out.back().xy())) out.emplace_back(candidate);
}

}  // namespace platform::nav
