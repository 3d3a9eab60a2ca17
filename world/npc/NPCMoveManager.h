#pragma once
// Walks an NPC: finds a path to a point on the world grid, then follows its waypoints at kSpeed
// units a second in the plane (depth 0), facing the side of the target. A walk ends at the last
// waypoint or by StopNPCMove, which faces front, plays idle and calls the walk's end callback once.
// A new walk replaces the path and the callback of the one under way, which is then never called.

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace platform::nav {
class PathAgent;
struct Path;
}  // namespace platform::nav

namespace brisora {

class NPC;

class NPCMoveManager : public platform::Behaviour<NPCMoveManager> {
 public:
  static constexpr float kSpeed = 5.0f;

  platform::Weak<platform::nav::PathAgent> seeker;
  platform::Weak<NPC> npc;
  std::vector<platform::Vector3> path;
  int currentWayPoint = 0;
  bool reachedEndOfPath = false;
  float nextWayPointDistance = 1;
  bool isMoving = false;
  std::function<void()> endNPCMoveCallback;

  void InitMove(NPC& owner);
  void MoveToVec(float x, float y, std::function<void()> end);
  void StopNPCMove();
  bool CheckMoving() const { return isMoving; }

 private:
  void OnPathComplete(const platform::nav::Path& p);
  platform::Routine Walk();
  // Faces front, plays idle, marks the walk over and calls its end callback (once).
  void EndWalk();
  platform::Transform& Body();

  platform::RoutineHandle walk_;
};

}  // namespace brisora
