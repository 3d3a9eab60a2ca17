/*
 * Moves the goose along paths and switches its animation states. On the master, Update picks a
 * destination whenever the goose is free and sends it out; MoveToPath then places the goose and
 * requests a path, whose arrival starts the walk that Update advances each frame. isMoving covers
 * the whole trip from choice to arrival and blocks a new choice, while walking_ is true only once
 * there is a path to follow. Laying and running are timed routines that share curState with the
 * walk.
 */
#include "world/activities/goose/GoldenGoose.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/ApprochInteract.h"
#include "world/activities/goose/GoldenGooseManager.h"

namespace brisora {

using platform::Vector2;

Vector2 GoldenGoose::Position() const { return ActivityFx::Flat(transform().position()); }

Vector2 GoldenGoose::EggPoint() const {
  const platform::GameObject* egg = eggSpawnTr.get();
  return egg ? ActivityFx::Flat(egg->transform().position()) : Position();
}

void GoldenGoose::Place(Vector2 p) { transform().set_position({p.x, p.y, 0}); }

Vector2 GoldenGoose::RandomAnchor() const {
  if (goldenGooseMovePos.empty()) return Position();
  return goldenGooseMovePos[platform::Random::Range(0, static_cast<int>(goldenGooseMovePos.size()))];
}

// Distances are compared squared, so 2 means about 1.41 units. From (0,0) an anchor at (1,0) gives
// 1 and is redrawn, while (3,0) gives 9 and is taken.
Vector2 GoldenGoose::DrawDestination(Vector2 previous) const {
  Vector2 pick = RandomAnchor();
  // The count starts at 1 because one draw is already made, which makes at most 16 draws in all.
  for (int i = 1; i < kMaxRedraws && ActivityFx::Dist2(pick, previous) < kMinDestination2; ++i) pick = RandomAnchor();
  if (ActivityFx::Dist2(pick, previous) >= kMinDestination2) return pick;
  // Chance may keep missing a far anchor, so the list is searched in order before settling for a
  // near one.
  for (Vector2 a : goldenGooseMovePos)
    if (ActivityFx::Dist2(a, previous) >= kMinDestination2) return a;
  return pick;
}

void GoldenGoose::InitGoldenGoose() {
  GoldenGooseManager* mgr = manager.get();
  Vector2 at;
  // A position already stored in the room wins, so a client that joins later sets the goose where
  // the room has it. Otherwise a random anchor is used and written to the room.
  if (mgr && mgr->RoomPosition(goose_position, at)) {
    Place(at);
  } else {
    Place(RandomAnchor());
    if (mgr) mgr->WriteGoosePositions(Position(), RandomAnchor());
  }
}

void GoldenGoose::PlayGooseAnim(GooseAnimState state) {
  curState = state;
  const platform::GameObject* body = animTr.get();
  if (auto* a = body ? body->GetComponent<platform::anim::Animator>() : nullptr) a->SetTrigger(GooseAnimName(state));
}

void GoldenGoose::Update() {
  MasterLoop();
  if (walking_) Walk(platform::Time::deltaTime());
}

void GoldenGoose::MasterLoop() {
  GoldenGooseManager* mgr = manager.get();
  if (!mgr || !mgr->IsMaster() || isMoving || curState == GooseAnimState::Spawn) return;
  // Set before the message goes out, so that the next frames do not choose another destination
  // while the path is still pending.
  isMoving = true;
  const Vector2 destination = DrawDestination(preDestination);
  mgr->WriteGoosePositions(Position(), destination);
  mgr->SendMoveTo(Position(), destination);
}

void GoldenGoose::MoveToPath(Vector2 start, Vector2 destination) {
  Place(start);
  preDestination = destination;
  isMoving = true;
  RequestPath(start, destination);
}

void GoldenGoose::SetInitPosition(Vector2 position) {
  Place(position);
  GoldenGooseManager* mgr = manager.get();
  Vector2 to;
  if (mgr && mgr->RoomPosition(goose_move_to_position, to)) RequestPath(Position(), to);
}

void GoldenGoose::RequestPath(Vector2 from, Vector2 to) {
  auto* agent = gameObject()->GetComponent<platform::nav::PathAgent>();
  // If no path can be started, the goose is released again; otherwise isMoving would stay true and
  // the master would never choose another destination.
  if (!agent || !agent->StartPath(from, to, [this](const platform::nav::Path& p) { OnPath(p); })) isMoving = false;
}

void GoldenGoose::OnPath(const platform::nav::Path& p) {
  if (p.error() || p.vectorPath.empty()) {
    isMoving = false;
    return;
  }
  platform::nav::CopyWaypoints(p, path);
  currentWayPoint = 0;
  // A goose that is running keeps running on its new path instead of dropping to a walk.
  PlayGooseAnim(curState == GooseAnimState::Run ? GooseAnimState::Run : GooseAnimState::Walk);
  walking_ = true;
  EnterWayPoint();
}

void GoldenGoose::EnterWayPoint() {
  if (currentWayPoint >= static_cast<int>(path.size())) {
    EndWalk();
    return;
  }
  // The first waypoint is where the path starts, so facing is set from the second one on.
  if (currentWayPoint > 0) {
    if (platform::GameObject* body = animTr.get())
      body->transform().set_localScale(transform().position().x > path[currentWayPoint].x ? LEFT_DIR : RIGHT_DIR);
    if (curState != GooseAnimState::Walk && curState != GooseAnimState::Run) PlayGooseAnim(GooseAnimState::Walk);
  }
}

void GoldenGoose::EndWalk() {
  walking_ = false;
  // A running goose keeps its state here, since RunAWhile ends the run on its own timer. Clearing
  // isMoving below lets the master send it on at once.
  if (curState != GooseAnimState::Run) {
    PlayGooseAnim(GooseAnimState::Idle);
  } else if (GoldenGooseManager* mgr = manager.get(); mgr && mgr->IsMaster()) {
    mgr->WriteGoosePositions(Position(), RandomAnchor());
  }
  isMoving = false;
}

void GoldenGoose::Walk(float dt) {
  // The index is in range because OnPath rejects empty paths and EnterWayPoint ends the walk once
  // the last waypoint is passed.
  const platform::Vector3 target = path[currentWayPoint];
  const Vector2 here = Position();
  const Vector2 to{target.x - here.x, target.y - here.y};
  const float len = to.Magnitude();
  const float step = (curState == GooseAnimState::Run ? max_speed : min_speed) * dt;
  // A step that would reach or pass the target lands on it exactly, and the zero test avoids
  // dividing by a length of 0. At dt 0.02 a walking step is 0.045 units and a running one 0.1.
  Place(len <= step || len == 0 ? Vector2{target.x, target.y} : here + to * (step / len));
  // The squared distance is compared with 0.6, so a waypoint counts as reached from about 0.77
  // units away.
  if (ActivityFx::Dist2(Position(), {target.x, target.y}) < nextWayPointDistance) {
    ++currentWayPoint;
    EnterWayPoint();
  }
}

void GoldenGoose::SpawnGoldenEgg() {
  isMoving = false;
  walking_ = false;
  layRoutine_.Stop();
  // A run timer left going would replace the laying state with Walk or Idle halfway through the
  // clip.
  runRoutine_.Stop();
  layRoutine_ = StartCoroutine(Lay());
}

platform::Routine GoldenGoose::Lay() {
  PlayGooseAnim(GooseAnimState::Spawn);
  // The clip length is read one frame after the trigger, giving the animator time to enter the
  // laying clip. Without an animator or a positive length, spawnClipSeconds is used.
  co_await platform::NextFrame{};
  const platform::GameObject* body = animTr.get();
  const auto* a = body ? body->GetComponent<platform::anim::Animator>() : nullptr;
  co_await platform::WaitForSeconds(a && a->currentClipLength() > 0 ? a->currentClipLength() : spawnClipSeconds);
  // Leaving Spawn is what lets MasterLoop choose destinations again.
  PlayGooseAnim(GooseAnimState::Idle);
}

void GoldenGoose::OnTriggerEnter2D(platform::physics::Collider2D& other) {
  if (!other.gameObject()->CompareTag(ApprochInteract::kMarkerTag)) return;
  // A laying goose is not disturbed, and a second touch during a run neither restarts nor extends
  // it.
  if (curState == GooseAnimState::Spawn || curState == GooseAnimState::Run) return;
  runRoutine_ = StartCoroutine(RunAWhile());
}

platform::Routine GoldenGoose::RunAWhile() {
  PlayGooseAnim(GooseAnimState::Run);
  co_await platform::WaitForSeconds(kRunSeconds);
  // The trip may have ended during the wait, so the next state depends on whether the goose is
  // still moving now.
  PlayGooseAnim(isMoving ? GooseAnimState::Walk : GooseAnimState::Idle);
}

}  // namespace brisora
