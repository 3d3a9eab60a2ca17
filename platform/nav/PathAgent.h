#pragma once
// The path-finding part of something that walks: asks its App's PathFinder for paths on its own
// behalf, one at a time. A new request cancels the one still pending, and so do CancelPath() and
// disabling the agent; an answer runs only while the agent lives. An inactive or disabled agent
// asks for nothing.

#include "platform/core/Behaviour.h"
#include "platform/nav/Path.h"
#include "platform/nav/PathHandle.h"

namespace platform::nav {

class PathAgent : public Behaviour<PathAgent> {
 public:
  PathAgent() = default;
  PathAgent(const PathAgent& other);  // a copy has no request of its own

  // False (and logged) when the agent is inactive or disabled.
  bool StartPath(Vector2 start, Vector2 goal, PathCallback done);
  void CancelPath();
  bool pending() const;

  void OnDisable() override { CancelPath(); }

 private:
  PathHandle request_;
};

}  // namespace platform::nav
