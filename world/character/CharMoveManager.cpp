/*
 * Turns walk commands into movement. On the owner's copy a command passes through StartMove, which
 * asks for a path; OnPathFound stores the waypoints and raises isMoving, Update steps through
 * them, and ArriveDestination ends the walk. Other copies enter at OnRemoteMove and share the path
 * and stepping code, but issue no animation or facing commands. isMoving selects between walking
 * and the idle countdown, and isIdleAnim is cleared when a walk begins so that the countdown plays
 * F_Idle once after it. InitCharMoveMgr has to run first, since the rest relies on the avatar,
 * view and agent it stores.
 */
#include "world/character/CharMoveManager.h"

#include <algorithm>
#include <cstdio>

#include "app/sound/SoundCue.h"
#include "avatar/pose/WorldAnimContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/nav/PathAgent.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/RoomClient.h"
#include "world/character/CharacterManager.h"

namespace brisora {

using platform::Vector2;
using platform::Vector3;
using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;

void CharMoveManager::InitCharMoveMgr(world::Character& c) {
  character = &c;
  roomNetworkView = c.view();
  agent = c.gameObject()->GetComponentInChildren<platform::nav::PathAgent>(true);
  ableMove = true;
  charAnim_S_Walk = CharStartAnim(WorldAnimContainer::GetWorldAnimData("S_Walk"));
  charAnim_F_Idle = CharStartAnim(WorldAnimContainer::GetWorldAnimData("F_Idle"));
  charAnim_S_Idle = CharStartAnim(WorldAnimContainer::GetWorldAnimData("S_Idle"));
  isMoving = false;
  isIdleAnim = true;
  BindCalls();
}

void CharMoveManager::BindCalls() {
  platform::rooms::NetworkView* view = roomNetworkView.get();
  if (!view) return;
  view->On<Vector2>(this, kComponent, "RPCMoveToVec",
                    [this](const RemoteCall& call, const Vector2& v) { OnRemoteMove(call, v); });
  view->On<Vector2>(this, kComponent, "RPCMoveToVecImmediately",
                    [this](const RemoteCall& call, const Vector2& v) { OnRemotePlace(call, v); });
  view->On<std::string>(this, kComponent, "RPCRequestSync",
                        [this](const RemoteCall& call, const std::string& uId) { OnRequestSync(call, uId); });
  view->On<Vector2>(this, kComponent, "RPCRespondSync",
                    [this](const RemoteCall& call, const Vector2& v) { OnRespondSync(call, v); });
}

// Without an avatar this is false, which lets Update call StopMove after the avatar is gone
// without writing to the room properties.
bool CharMoveManager::Mine() const {
  const world::Character* c = character.get();
  return c && c->IsMine();
}

void CharMoveManager::DoBehaviour(const CharBehaviour& cB) {
  switch (cB.characterBehaviour) {
    case CharacterBehaviour::START_FUNCTION: return;
    // Handled ahead of the ableMove and state checks, so an emoticon ends a walk in any avatar
    // state. The walk and idle commands issued by this class come back here through
    // Character::DoBehaviour; their emotionAnim is false, so S_Walk does not stop the walk it
    // belongs to.
    case CharacterBehaviour::START_ANIM: {
      const auto& anim = static_cast<const CharStartAnim&>(cB);
      if (isMoving && anim.myAnim && anim.emotionAnim) StopMove();
      resetFIdleTimer = kIdleDelay;
      return;
    }
    default: break;
  }
  const world::Character* c = character.get();
  if (!ableMove || !c || c->worldCharState != WorldCharState::NORMAL) return;
  const auto* move = dynamic_cast<const CharStartMove*>(&cB);
  if (move && Mine()) StartMove(*move);
}

void CharMoveManager::StartMove(const CharStartMove& move) {
  // The old order is set aside and the new one stored before the cancel callback runs, so the
  // callback already finds the new order in place.
  std::optional<CharStartMove> replaced = std::move(curCharStartMove);
  curCharStartMove = move;
  if (replaced) replaced->CallCancel();
  if (CharacterManager* mgr = CharacterManager::Instance()) mgr->OnShowDestination.Invoke(move.vec);
  SoundCue::Play(SoundName::WorldMapClick, SoundType::EFFECT);
  SavePosition();
  // The avatar stands still until OnPathFound raises the flag again; otherwise Update would go on
  // along the old path during the search.
  isMoving = false;
  if (platform::rooms::NetworkView* view = roomNetworkView.get())
    view->RPC(kComponent, "RPCMoveToVec", RpcTarget::Others, move.vec);
  RequestPath(move.vec);
}

void CharMoveManager::RequestPath(Vector2 goal) {
  platform::nav::PathAgent* a = agent.get();
  if (!a) return;
  const Vector3 p = transform().position();
  a->StartPath({p.x, p.y}, goal, [this](const platform::nav::Path& found) { OnPathFound(found); });
}

// Runs on the owner's and the other copies alike. After an error isMoving stays false, as both
// callers left it. An empty path still counts as a walk: the next Update sees waypoint 0 >= size 0
// and arrives at once.
void CharMoveManager::OnPathFound(const platform::nav::Path& p) {
  if (p.error()) return;
  currentWayPoint = 0;
  platform::nav::CopyWaypoints(p, path);
  isMoving = true;
  isIdleAnim = false;
  world::Character* c = character.get();
  if (!c || !c->IsMine()) return;
  // The first facing comes from the end of the path, not its first step, so a short detour at the
  // start does not turn the avatar away from its goal.
  if (!path.empty()) FaceTowards(path.back().x);
  if (c->worldCharState == WorldCharState::NORMAL) c->DoBehaviour(charAnim_S_Walk);
}

// An equal x keeps the present facing, and a direction that already holds is not set again. From x
// 2 towards 5 the avatar turns to R_S.
void CharMoveManager::FaceTowards(float targetX) {
  world::Character* c = character.get();
  if (!c) return;
  const float x = transform().position().x;
  const WorldCharacterDirection now = c->GetWorldCharDirection();
  if (x > targetX && now != WorldCharacterDirection::L_S) c->SetDirection(WorldCharacterDirection::L_S);
  else if (x < targetX && now != WorldCharacterDirection::R_S) c->SetDirection(WorldCharacterDirection::R_S);
}

// Character::ReadOwnerProperties reads these two values when the avatar is created on a client, so
// they decide where a late joiner first sees it.
void CharMoveManager::SavePosition() {
  if (!Mine()) return;
  const Vector3 p = transform().position();
  position_.Set("CharPosX", platform::rooms::Value(p.x));
  position_.Set("CharPosY", platform::rooms::Value(p.y));
  platform::rooms::RoomClient::Of(app()).LocalPlayer().SetCustomProperties(position_);
}

void CharMoveManager::Place(Vector2 v) {
  // Cancelled before the avatar is moved, because a late path answer would raise isMoving and walk
  // it away from the new place.
  if (platform::nav::PathAgent* a = agent.get()) a->CancelPath();
  isMoving = false;
  transform().set_position({v.x, v.y, transform().position().z});  // depth stays with YSort
}

void CharMoveManager::ArriveDestination() {
  resetFIdleTimer = kIdleDelay;
  SavePosition();
  world::Character* c = character.get();
  if (!c) return;
  const Vector3 p = transform().position();
  char line[128];
  const int n = std::snprintf(line, sizeof line, "%s %.2f %.2f", c->userId().c_str(), p.x, p.y);
  // snprintf returns the length the full text would have had, so it is capped at the 127
  // characters that fit: a result of 200 gives 127. A negative result writes an empty line.
  platform::Trace::Write("walk", std::string_view(line, n > 0 ? std::min<size_t>(n, sizeof line - 1) : 0));
  if (CharacterManager* mgr = CharacterManager::Instance()) mgr->OnArrive.Invoke(*c);
  if (c->worldCharState == WorldCharState::NORMAL && c->IsMine()) {
    c->DoBehaviour(charAnim_S_Idle);
    // The order is cleared before its end callback runs. isMoving is still true here, so a
    // callback that plays an emoticon reaches StopMove, which would otherwise also cancel the
    // finished order. The reset is needed because moving from an optional leaves it engaged.
    std::optional<CharStartMove> done = std::move(curCharStartMove);
    curCharStartMove.reset();
    if (done) done->CallEnd();
  }
  isMoving = false;
}

// Plays no animation itself: the command that stopped the walk brings its own, and F_Idle follows
// once the countdown has run out. The order is emptied before its cancel callback, so a nested
// stop cannot cancel it twice.
void CharMoveManager::StopMove() {
  SavePosition();
  if (platform::nav::PathAgent* a = agent.get()) a->CancelPath();
  std::optional<CharStartMove> cancelled = std::move(curCharStartMove);
  curCharStartMove.reset();
  if (cancelled) cancelled->CallCancel();
  isMoving = false;
  resetFIdleTimer = kIdleDelay;
}

void CharMoveManager::MoveToVecImmediately(Vector2 v) {
  // Read before Place, which clears isMoving.
  const bool wasWalking = isMoving;
  Place(v);
  if (!Mine()) return;
  // The walk ends where the avatar is put: it stands, and the animation sync shows the others.
  world::Character* c = character.get();
  if (wasWalking && c && c->worldCharState == WorldCharState::NORMAL) {
    c->DoBehaviour(charAnim_S_Idle);
    resetFIdleTimer = kIdleDelay;
  }
  SavePosition();
  if (platform::rooms::NetworkView* view = roomNetworkView.get())
    view->RPC(kComponent, "RPCMoveToVecImmediately", RpcTarget::Others, v);
}

void CharMoveManager::SyncPlayer(const std::string& uId) {
  platform::rooms::NetworkView* view = roomNetworkView.get();
  if (view && !Mine()) view->RPC(kComponent, "RPCRequestSync", RpcTarget::Owner, uId);
}

void CharMoveManager::Update() {
  if (!character.get()) {  // not started, or its avatar is gone
    if (isMoving) StopMove();
    return;
  }
  const float dt = platform::Time::deltaTime();
  if (!isMoving) {
    CountDownIdle(dt);
    return;
  }
  // Walk raises the index past the last waypoint, so arrival is handled in the Update after the
  // last step.
  if (currentWayPoint >= static_cast<int>(path.size())) {
    ArriveDestination();
    return;
  }
  // The facing set from the goal holds for the first two waypoints; from the third on it follows
  // the waypoint reached last.
  if (currentWayPoint >= 2 && Mine()) FaceTowards(path[static_cast<size_t>(currentWayPoint - 1)].x);
  Walk(dt);
}

// Covers charSpeed * dt, or lands on the waypoint when that is nearer, which avoids overshooting
// and a division by zero. With dt 0.02 the step is 0.16, so from (0, 0) towards (3, 4), a distance
// of 5, the avatar moves to (0.096, 0.128). The z value is kept.
void CharMoveManager::Walk(float dt) {
  const Vector3 target = path[static_cast<size_t>(currentWayPoint)];
  const Vector3 p = transform().position();
  const Vector2 to{target.x - p.x, target.y - p.y};
  const float dist = to.Magnitude();
  const float step = charSpeed * dt;
  const Vector2 next = dist <= step || dist == 0 ? Vector2{target.x, target.y}
                                                 : Vector2{p.x + to.x / dist * step, p.y + to.y / dist * step};
  transform().set_position({next.x, next.y, p.z});
  const float dx = target.x - next.x, dy = target.y - next.y;
  // Both sides are squared, so a waypoint counts as reached within about 0.77 units, the last one
  // included. The index rises by at most one a frame.
  if (dx * dx + dy * dy < nextWayPointDistance) ++currentWayPoint;
}

void CharMoveManager::CountDownIdle(float dt) {
  if (isIdleAnim) return;
  resetFIdleTimer -= dt;
  if (resetFIdleTimer >= 0) return;
  // Set before the command goes out: F_Idle comes back through DoBehaviour and refills the timer,
  // and without the flag it would be played again every 1.5 seconds.
  isIdleAnim = true;
  world::Character* c = character.get();
  if (c && c->IsMine() && c->worldCharState == WorldCharState::NORMAL) c->DoBehaviour(charAnim_F_Idle);
}

void CharMoveManager::OnRemoteMove(const RemoteCall& call, Vector2 v) {
  const world::Character* c = character.get();
  if (!c || !c->IsOwner(call.senderActor)) return;
  // This copy searches from where it shows the avatar now, so its route may differ from the
  // owner's while the goal is the same.
  isMoving = false;
  RequestPath(v);
}

void CharMoveManager::OnRemotePlace(const RemoteCall& call, Vector2 v) {
  const world::Character* c = character.get();
  if (c && c->IsOwner(call.senderActor)) Place(v);
}

void CharMoveManager::OnRequestSync(const RemoteCall& call, const std::string& uId) {
  const world::Character* c = character.get();
  // In the NORMAL state no answer is sent; in other states the asker is told where the avatar
  // stands.
  if (!c || !c->IsMine() || c->worldCharState == WorldCharState::NORMAL || !call.sender) return;
  const CharacterManager* mgr = CharacterManager::Instance();
  // The id in the message is the sender's own claim, so it has to name a registered avatar whose
  // actor number matches the call's.
  const world::Character* asker = mgr ? mgr->GetCharacter(uId) : nullptr;
  if (!asker || asker->playerActor != call.senderActor) return;  // answers go to the asker only
  const Vector3 p = transform().position();
  if (platform::rooms::NetworkView* view = roomNetworkView.get())
    view->RPC(kComponent, "RPCRespondSync", *call.sender, Vector2{p.x, p.y});
}

void CharMoveManager::OnRespondSync(const RemoteCall& call, Vector2 v) {
  const world::Character* c = character.get();
  if (c && c->IsOwner(call.senderActor)) Place(v);
}

}  // namespace brisora
