#pragma once
// Grid path finding as the game calls it, one per App. A request answers in a later frame, among
// the posted callbacks, with a Path; requests are worked on in order under a budget of work a
// frame, so a long search goes on over several frames and never holds up the loop. An answer is
// dropped unrun once its request is cancelled or its owner is gone.

#include <memory>

#include "platform/core/App.h"
#include "platform/core/Math.h"
#include "platform/core/Owner.h"
#include "platform/nav/Path.h"
#include "platform/nav/PathHandle.h"
#include "platform/nav/WalkGrid.h"

namespace platform::nav {

class PathFinder : public Service {
 public:
  static constexpr int kDefaultNodeBudget = 30000;

  static PathFinder& Instance();
  static PathFinder& Of(App& app);

  // The grid paths are found on (none at first: every request fails). A search under way starts
  // again on the new grid.
  virtual void SetGrid(WalkGrid grid) = 0;
  virtual const WalkGrid& grid() const = 0;

  // Asks for a path from `start` to `goal` (world units). `done` runs once, in a later frame,
  // unless the request is cancelled or `owner` is gone first.
  virtual PathHandle Request(Vector2 start, Vector2 goal, Owner owner, PathCallback done) = 0;
  // Drops a request that has not been answered yet; nothing for an answered or unknown handle.
  virtual void Cancel(PathHandle handle) = 0;
  // True from the request until its answer runs or it is cancelled.
  virtual bool Pending(PathHandle handle) const = 0;

  // Work a frame over all requests, in cells searched or scanned (at least 1); one step of a
  // search may go a little past it.
  virtual void set_nodeBudget(int cells) = 0;
  virtual int nodeBudget() const = 0;
};

}  // namespace platform::nav
