#pragma once
// Walks one avatar along grid paths at 8 units a second. Only the owner's copy takes move commands:
// it saves CharPosX/Y, sends "RPCMoveToVec" to the others and paths itself; every copy finds its own
// path (PathAgent, on the App's PathFinder, whose grid the world scene sets) and walks it in
// Update without allocating. Remote calls are obeyed only from the avatar's owner, and a path
// answer that arrives after StopMove or an instant placement starts no walk.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/nav/Path.h"
#include "platform/rooms/PropertyTable.h"
#include "world/character/CharStartAnim.h"
#include "world/character/CharStartMove.h"

namespace platform::nav {
class PathAgent;
}
namespace platform::rooms {
class NetworkView;
struct RemoteCall;
}  // namespace platform::rooms

namespace brisora {
namespace world {
class Character;
}
class CharBehaviour;

class CharMoveManager : public platform::Behaviour<CharMoveManager> {
 public:
  static constexpr const char* kComponent = "CharMoveManager";
  static constexpr float charSpeed = 8.0f;
  static constexpr float nextWayPointDistance = 0.6f;  // squared distance of a reached waypoint
  static constexpr float kIdleDelay = 1.5f;            // from a stop or arrival to "F_Idle"

  platform::Weak<platform::nav::PathAgent> agent;
  platform::Weak<world::Character> character;
  bool ableMove = true;
  CharStartAnim charAnim_S_Walk, charAnim_F_Idle, charAnim_S_Idle;
  platform::Weak<platform::rooms::NetworkView> roomNetworkView;
  bool isMoving = false;
  bool isIdleAnim = true;
  int currentWayPoint = 0;
  std::optional<CharStartMove> curCharStartMove;
  std::vector<platform::Vector3> path;
  float resetFIdleTimer = 0;

  void InitCharMoveMgr(world::Character& c);
  void DoBehaviour(const CharBehaviour& cB);
  void StopMove();
  void MoveToVecImmediately(platform::Vector2 v);
  void ArriveDestination();
  void SyncPlayer(const std::string& uId);

  void Update() override;

 private:
  bool Mine() const;
  void StartMove(const CharStartMove& move);
  void RequestPath(platform::Vector2 goal);
  void OnPathFound(const platform::nav::Path& p);
  void FaceTowards(float targetX);
  void SavePosition();
  void Place(platform::Vector2 v);
  // One frame of the walk: steps toward the current waypoint, moves to the next when reached.
  void Walk(float dt);
  void CountDownIdle(float dt);
  void BindCalls();
  void OnRemoteMove(const platform::rooms::RemoteCall& call, platform::Vector2 v);
  void OnRemotePlace(const platform::rooms::RemoteCall& call, platform::Vector2 v);
  void OnRequestSync(const platform::rooms::RemoteCall& call, const std::string& uId);
  void OnRespondSync(const platform::rooms::RemoteCall& call, platform::Vector2 v);

  platform::rooms::PropertyTable position_;  // the saved position's change, kept for its storage
};

}  // namespace brisora
