/*
 * Turns two points into a finished path over one or more calls. Begin only records the inputs and
 * clears the flags; the first Advance runs Prepare, which picks the end cells or fails at once.
 * Later calls feed budget to the cell search until it settles, and Finish then writes path_ and
 * sets done_, after which Advance changes nothing until the next Begin.
 */
#include "platform/nav/GridPathSearch.h"

#include <cmath>

#include "platform/nav/PathSmoother.h"

namespace platform::nav {

void GridPathSearch::Begin(const WalkGrid& grid, Vector2 start, Vector2 goal) {
  grid_ = &grid;
  start_ = start;
  goal_ = goal;
  prepared_ = done_ = false;
}

void GridPathSearch::Finish(PathStatus status) {
  path_.status = status;
  if (status == PathStatus::Found) {
    // Answers swap their vectors with the finder's slots: each one in circulation gets room for a
    // usual path once, and later answers fill it without touching the heap.
    if (path_.vectorPath.capacity() < kUsualPathPoints) path_.vectorPath.reserve(kUsualPathPoints);
    search_.CellPath(cells_);
    PathSmoother::Smooth(*grid_, start_, startOffCell_, cells_, goalPoint_, path_.vectorPath);
  } else {
    path_.vectorPath.clear();
  }
  done_ = true;
}

void GridPathSearch::Prepare() {
  prepared_ = true;
  if (!std::isfinite(start_.x) || !std::isfinite(start_.y) || !std::isfinite(goal_.x) || !std::isfinite(goal_.y))
    return Finish(PathStatus::BadPoint);
  int to = grid_->CellAt(goal_);
  const bool goalOnCell = to >= 0 && grid_->Walkable(to);
  int from = grid_->CellAt(start_);
  startOffCell_ = from < 0 || !grid_->Walkable(from);
  // A goal on a walkable cell limits the choice to that cell's area; otherwise -1 lets the start
  // take any walkable cell.
  if (startOffCell_) from = grid_->NearestWalkable(start_, goalOnCell ? grid_->Area(to) : -1);
  if (from < 0) return Finish(PathStatus::NoWalkableCell);
  goalPoint_ = goal_;
  if (!goalOnCell) {
    // from is walkable here, so its area has at least one cell and this lookup can't return the -1
    // that Centre couldn't take.
    to = grid_->NearestWalkable(goal_, grid_->Area(from));
    goalPoint_ = grid_->Centre(to);
  } else if (grid_->Area(to) != grid_->Area(from)) {
    return Finish(PathStatus::Unreachable);
  }
  search_.Begin(*grid_, from, to);
}

bool GridPathSearch::Advance(int& budget) {
  if (done_ || !grid_) return done_;
  if (!prepared_) {
    --budget;
    Prepare();
    if (done_) return true;
  }
  // Set-up may just have used the last unit, so a budget below zero is passed on as 0.
  budget -= search_.Advance(budget > 0 ? budget : 0);
  switch (search_.state()) {
    case GridAStar::State::Found: Finish(PathStatus::Found); break;
    case GridAStar::State::NoPath: Finish(PathStatus::Unreachable); break;  // areas make this rare
    default: break;
  }
  return done_;
}

}  // namespace platform::nav
