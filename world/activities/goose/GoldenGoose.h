#pragma once
// The room's golden goose: walks grid paths between anchor points (2.25 u/s, 5 u/s running when
// an avatar touches it for 2.5 s). On the master its walk loop picks the next destination (at
// least sqrt(2) from the last, with a bounded number of redraws) and tells every client through
// the goose manager; every client walks the path itself. Laying stops the walk for the clip.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/physics/TriggerReceiver2D.h"
#include "world/activities/goose/GooseAnimState.h"

namespace platform::nav {
class PathAgent;
struct Path;
}  // namespace platform::nav

namespace brisora {

class GoldenGooseManager;

class GoldenGoose : public platform::Behaviour<GoldenGoose>, public platform::physics::TriggerReceiver2D {
 public:
  static constexpr platform::Vector3 LEFT_DIR{1, 1, 1};
  static constexpr platform::Vector3 RIGHT_DIR{-1, 1, 1};
  static constexpr float min_speed = 2.25f;
  static constexpr float max_speed = 5.0f;
  static constexpr float nextWayPointDistance = 0.6f;
  static constexpr float kMinDestination2 = 2.0f;
  static constexpr int kMaxRedraws = 16;
  static constexpr float kRunSeconds = 2.5f;
  static constexpr const char* goose_position = "goose_position";
  static constexpr const char* goose_move_to_position = "goose_move_to_position";

  std::vector<platform::Vector2> goldenGooseMovePos;
  platform::Weak<platform::GameObject> eggSpawnTr;
  platform::Weak<platform::GameObject> animTr;
  platform::Weak<GoldenGooseManager> manager;
  float spawnClipSeconds = 1.0f;  // the laying clip's length
  bool isMoving = false;
  std::vector<platform::Vector3> path;
  int currentWayPoint = 0;
  GooseAnimState curState = GooseAnimState::Idle;
  platform::Vector2 preDestination;

  void InitGoldenGoose();
  void MoveToPath(platform::Vector2 start, platform::Vector2 destination);
  void SpawnGoldenEgg();
  void SetInitPosition(platform::Vector2 position);
  void PlayGooseAnim(GooseAnimState state);
  platform::Vector2 Position() const;
  platform::Vector2 EggPoint() const;
  // A destination drawn among the anchors at least sqrt(2) from `previous`, within kMaxRedraws
  // draws; then the first anchor that far, else the last draw.
  platform::Vector2 DrawDestination(platform::Vector2 previous) const;
  platform::Vector2 RandomAnchor() const;

  void Update() override;
  void OnTriggerEnter2D(platform::physics::Collider2D& other) override;

 private:
  void Place(platform::Vector2 p);
  void RequestPath(platform::Vector2 from, platform::Vector2 to);
  void OnPath(const platform::nav::Path& p);
  void MasterLoop();
  void Walk(float dt);
  void EnterWayPoint();
  void EndWalk();
  platform::Routine Lay();
  platform::Routine RunAWhile();

  bool walking_ = false;
  platform::RoutineHandle layRoutine_, runRoutine_;
};

}  // namespace brisora
