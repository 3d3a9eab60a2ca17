/*
 * Walks an NPC along a found path: MoveToVec asks the path agent, OnPathComplete copies the
 * waypoints and starts Walk, and both Walk and StopNPCMove finish through EndWalk. InitMove must
 * run first to link the NPC and its agent.
 */
#include "world/npc/NPCMoveManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/nav/PathAgent.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCAnimManager.h"

namespace brisora {

using platform::Vector3;

namespace {

NPCAnimManager* Anim(const platform::Weak<NPC>& npc) { return npc ? npc->animMgr.get() : nullptr; }

Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
  const Vector3 d = to - from;
  const float length = d.Magnitude();
  // Lands exactly on the target instead of overshooting, and keeps a zero length out of the
  // division. A step of 0.5 towards a point 2 away adds a quarter of `d`.
  if (length <= step || length == 0) return to;
  return from + d * (step / length);
}

}  // namespace

void NPCMoveManager::InitMove(NPC& owner) {
  npc = &owner;
  isMoving = false;
  seeker = owner.gameObject()->GetComponent<platform::nav::PathAgent>();
}

platform::Transform& NPCMoveManager::Body() { return npc ? npc->transform() : transform(); }

void NPCMoveManager::MoveToVec(float x, float y, std::function<void()> end) {
  isMoving = true;
  // Replaces a callback still waiting from an earlier call, which is dropped without running.
  endNPCMoveCallback = std::move(end);
  const Vector3 at = Body().position();
  if (platform::nav::PathAgent* agent = seeker.get())
    agent->StartPath({at.x, at.y}, {x, y}, [this](const platform::nav::Path& p) { OnPathComplete(p); });
  if (NPCAnimManager* anim = Anim(npc)) {
    anim->PlayAnim(NPCAnimManager::kWalk);
    // A target straight above or below, with equal x, counts as right.
    anim->MoveDirection(x - at.x < 0 ? WorldCharacterDirection::L_S : WorldCharacterDirection::R_S);
  }
}

// A path with an error is dropped: the NPC stays marked walking and the callback waits.
void NPCMoveManager::OnPathComplete(const platform::nav::Path& p) {
  if (p.error()) return;
  platform::nav::CopyWaypoints(p, path);
  currentWayPoint = 0;
  reachedEndOfPath = false;
  // Two Walk coroutines would both move the body and advance the same waypoint index.
  walk_.Stop();
  walk_ = StartCoroutine(Walk());
}

platform::Routine NPCMoveManager::Walk() {
  co_await platform::NextFrame{};
  while (true) {
    // An empty path ends the walk at once: the callback still runs, but `reachedEndOfPath` stays
    // false.
    if (path.empty()) break;
    if (currentWayPoint >= static_cast<int>(path.size())) {
      reachedEndOfPath = true;
      break;
    }
    const Vector3 target{path[currentWayPoint].x, path[currentWayPoint].y, 0};
    platform::Transform& body = Body();
    const Vector3 at = body.position();
    body.set_position(MoveTowards({at.x, at.y, 0}, target, platform::Time::deltaTime() * kSpeed));
    co_await platform::NextFrame{};
    if (Vector3::Distance(Body().position(), target) < nextWayPointDistance) {
      ++currentWayPoint;
      co_await platform::NextFrame{};
    }
  }
  EndWalk();
}

void NPCMoveManager::StopNPCMove() {
  if (!isMoving) return;
  walk_.Stop();
  if (platform::nav::PathAgent* agent = seeker.get()) agent->CancelPath();
  // Stopping early runs the callback too, so the callback alone does not mean the NPC arrived.
  EndWalk();
}

void NPCMoveManager::EndWalk() {
  if (!isMoving) return;
  if (NPCAnimManager* anim = Anim(npc)) {
    anim->MoveDirection(WorldCharacterDirection::F);
    anim->PlayAnim(NPCAnimManager::kIdle);
  }
  isMoving = false;
  // Moved out and cleared before the call, so a callback that starts another MoveToVec keeps its
  // new state and callback.
  std::function<void()> end = std::move(endNPCMoveCallback);
  endNPCMoveCallback = nullptr;
  if (end) end();
}

}  // namespace brisora
