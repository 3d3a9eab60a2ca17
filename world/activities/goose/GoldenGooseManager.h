#pragma once
// The room's golden goose and its egg, one per world scene. The master walks the goose (positions
// in "goose_position"/"goose_move_to_position", "RPCMoveTo"), lays an egg after a random pause in
// rooms of 3 or more ("spawn_egg_state", "egg_position", "RPCSpawnGoldenEgg") and judges claims:
// the first claim to reach it wins, once per egg ("RPCChekerWinner", traced "egg <uid>" on every
// client); the winner's own client pays itself. Master calls are obeyed only from the current
// master and a claim only for its sender's own id. Late joiners get "SynGoosePosition".

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/rooms/PropertyTable.h"
#include "platform/rooms/RoomBehaviour.h"
#include "records/online/GoldenGooseData.h"
#include "world/activities/core/RoomFunctionMgr.h"

namespace brisora {

class GoldenEgg;
class GoldenGoose;
class WorldRoomPropertyManager;

class GoldenGooseManager : public platform::rooms::RoomBehaviour<GoldenGooseManager>, public RoomFunctionMgr {
 public:
  static constexpr const char* kComponent = "GoldenGooseManager";
  static constexpr const char* spawn_egg_state = "spawn_egg_state";
  static constexpr const char* egg_position = "egg_position";
  static constexpr int kMinPlayers = 3;
  static constexpr int kViewId = 22;  // the scene view of the goose

  platform::Weak<GoldenGoose> goldenGoose;
  platform::Weak<GoldenEgg> goldenEgg;
  GoldenGooseData goldenGooseData;
  bool isPlaying = false;

  // A draw from (min, max): min up to max - 1; equal bounds give min.
  static int Draw(int min, int max);
  static bool PaysCrystal(int roll) { return roll < 2; }
  static std::string PositionText(platform::Vector2 p);
  // The same text written into `buf`.
  static std::string_view PositionText(platform::Vector2 p, char (&buf)[64]);
  static bool ParsePosition(const std::string& text, platform::Vector2& out);

  Slot roomFunctionSlot() const override { return Slot::GOLDEN_GOOSE; }
  void AttachToHub(WorldFunctionManager& hub) override;
  void InitFromHub(WorldFunctionManager&) override { InitGoldenGooseMgr(); }

  void InitGoldenGooseMgr();
  void JoinPlayer(const std::string& userId) override;
  void TryToGetGoldenEgg(const std::string& userId);

  bool IsMaster() const;
  bool RoomPosition(const char* key, platform::Vector2& out);
  void WriteGoosePositions(platform::Vector2 at, platform::Vector2 to);
  void SendMoveTo(platform::Vector2 start, platform::Vector2 destination);

 private:
  WorldRoomPropertyManager& Props();
  const std::string& LocalUserId() const;
  void ReadGooseData();
  void ShowEggFromRoom();
  void BindCalls();
  bool FromMaster(int senderActor) const;
  platform::Routine EggSchedule();
  // Lays an egg now; false when the schedule must end for good.
  bool TryLay();
  void Judge(const std::string& userId);
  void OnWinner(const std::string& userId);
  void PayWinner();

  platform::rooms::PropertyTable write_;  // the room properties a write sends, kept for reuse
};

}  // namespace brisora
