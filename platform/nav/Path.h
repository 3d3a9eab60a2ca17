#pragma once
// A path finder's answer: whether a path was found and, when it was, its waypoints in world units
// (z = 0), from the start point as asked to the goal point, or to the centre of the walkable cell
// that stood in for a blocked goal.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace platform::nav {

enum class PathStatus : uint8_t {
  Found,
  Unreachable,     // the goal lies on walkable cells that no walk from the start reaches
  NoWalkableCell,  // the grid has no walkable cell (or no grid was set)
  BadPoint,        // a start or goal that is not a finite point
};

struct Path {
  PathStatus status = PathStatus::Found;
  std::vector<Vector3> vectorPath;
  bool error() const { return status != PathStatus::Found; }
};

// Room reserved once in a kept path, so that later paths fit without touching the heap.
inline constexpr size_t kUsualPathPoints = 32;

// Copies the waypoints of `path` into a kept vector.
inline void CopyWaypoints(const Path& path, std::vector<Vector3>& out) {
  if (out.capacity() < kUsualPathPoints) out.reserve(kUsualPathPoints);
  out.assign(path.vectorPath.begin(), path.vectorPath.end());
}

// Called on the App's loop; `path` is valid during the call (copy what you keep).
using PathCallback = std::function<void(const Path& path)>;

}  // namespace platform::nav
