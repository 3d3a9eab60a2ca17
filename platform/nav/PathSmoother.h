#pragma once
// Turns a cell path into waypoints: the start point, the corners that line of sight cannot skip,
// the goal point. A straight open path becomes one segment; every segment it keeps is clear on
// the grid (WalkGrid::Clear). Allocates nothing once `out` has grown.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/WalkGrid.h"

namespace platform::nav {

class PathSmoother {
 public:
  // `cells` runs from the start cell to the goal cell, each on a straight or diagonal line from the
  // one before (every cell, or only those where the path may turn). `start` lies in the first cell unless it
  // was brought there from a blocked or off-grid point (`startOffCell`); `goal` lies in the last.
  static void Smooth(const WalkGrid& grid, Vector2 start, bool startOffCell, std::span<const int32_t> cells,
                     Vector2 goal, std::vector<Vector3>& out);

 private:
  // The points the smoothing may keep, in order: the start, the cell centres where the path turns,
  // the goal.
  class Corners {
   public:
    Corners(const WalkGrid& grid, Vector2 start, bool startOffCell, std::span<const int32_t> cells, Vector2 goal);
    bool Next();  // moves to the next point; false past the goal
    Vector2 point() const { return point_; }

   private:
    bool Turns(size_t i) const;

    const WalkGrid& grid_;
    std::span<const int32_t> cells_;
    Vector2 goal_;
    size_t i_;
    bool done_ = false;
    Vector2 point_;
  };
};

}  // namespace platform::nav
