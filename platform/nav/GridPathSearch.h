#pragma once
// One path request worked out over one or more slices: the start brought onto the grid, the goal
// checked or stood in for, the cell search in budgeted slices, then the cell path smoothed into
// waypoints. A start that is blocked or off the grid walks from the nearest walkable cell (among
// those that reach the goal, when the goal is on a walkable cell); a blocked or off-grid goal is
// stood in for by the nearest walkable cell that the start reaches.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/GridAStar.h"
#include "platform/nav/Path.h"
#include "platform/nav/WalkGrid.h"

namespace platform::nav {

class GridPathSearch {
 public:
  // `grid` must outlive the search.
  void Begin(const WalkGrid& grid, Vector2 start, Vector2 goal);
  // Spends at most `budget` (cells expanded; the set-up counts one) and takes what it used off it.
  // True once the answer is ready.
  bool Advance(int& budget);
  bool done() const { return done_; }
  // The answer (after done()); swapped into `out` so that both keep their buffers.
  void SwapResult(Path& out) { std::swap(out, path_); }

 private:
  void Prepare();
  void Finish(PathStatus status);

  const WalkGrid* grid_ = nullptr;
  Vector2 start_, goal_, goalPoint_;
  bool prepared_ = false, done_ = false, startOffCell_ = false;
  GridAStar search_;
  std::vector<int32_t> cells_;
  Path path_;
};

}  // namespace platform::nav
