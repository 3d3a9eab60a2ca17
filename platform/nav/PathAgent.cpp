/*
 * Keeps at most one request per agent, named by request_. StartPath cancels the old request before
 * asking for the next, with the agent itself as owner.
 */
#include "platform/nav/PathAgent.h"

#include <utility>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/nav/PathFinder.h"

namespace platform::nav {

PathAgent::PathAgent(const PathAgent& other) : Behaviour<PathAgent>(other) {}

bool PathAgent::StartPath(Vector2 start, Vector2 goal, PathCallback done) {
  if (!isActiveAndEnabled()) {
    Log::Warning("path not asked: the agent of '" + gameObject()->name() + "' is inactive or disabled");
    return false;
  }
  CancelPath();
  request_ = PathFinder::Of(app()).Request(start, goal, Owner(this), std::move(done));
  return true;
}

void PathAgent::CancelPath() {
  if (!request_.valid() || !gameObject()) return;
  // The exchange empties request_ before Cancel runs, so a repeated call stops at the valid()
  // test.
  PathFinder::Of(app()).Cancel(std::exchange(request_, {}));
}

bool PathAgent::pending() const { return gameObject() && PathFinder::Of(app()).Pending(request_); }

}  // namespace platform::nav
