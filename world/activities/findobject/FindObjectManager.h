#pragma once
// The room's find-the-hidden-object game under the activity hub. The master schedules a game at
// the next `interval` mark and, due with 3 or more players, runs three hunts of 30 s whose first
// three claims to reach it win (each winner's own client pays itself); every client runs the same
// handlers and only the current master decides. Master calls count only from the current master,
// a claim only for its sender and once a hunt; a start without enough players is scheduled again
// and the master tells every client so.

#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "platform/rooms/RoomBehaviour.h"
#include "records/online/FindTheHiddenData.h"
#include "world/activities/core/RoomFunctionMgr.h"
#include "world/activities/findobject/FindObjectGameStep.h"
#include "world/chat/ChatData.h"

namespace brisora {

namespace world {
class Character;
}

class FindObject;
class FindObjectHidePosition;
class FindObjectNPC;
class WorldRoomPropertyManager;

class FindObjectManager : public platform::rooms::RoomBehaviour<FindObjectManager>, public RoomFunctionMgr {
 public:
  using DateTime = platform::data::DateTime;
  using PropertyTable = platform::rooms::PropertyTable;

  static constexpr const char* kComponent = "FindObjectManager";
  static constexpr const char* find_object_game_step = "find_object_game_step";
  static constexpr const char* remain_min_idx = "remain_min_idx";
  static constexpr const char* remain_sec_idx = "remain_sec_idx";
  static constexpr const char* find_obj_idx = "find_obj_idx";
  static constexpr const char* hide_pos_idx = "hide_pos_idx";
  static constexpr const char* play_count_idx = "play_count_idx";
  static constexpr int kViewId = 25;  // the scene view of the game
  static constexpr float wait_play_time = 30.0f;
  static constexpr float kTimerTick = 2.5f;
  static constexpr int kMinPlayers = 3;
  static constexpr int kWinners = 3;
  static constexpr int kHunts = 3;

  // Whole minutes and the seconds to add, from a moment to the game.
  struct RemainTime {
    int min = 0, sec = 0;
    int Seconds() const { return min * 60 + sec; }
    bool operator==(const RemainTime&) const = default;
  };
  // The next mark of `interval` minutes within the hour after `now`; none (interval above 60, or
  // 0 and below) or past the last mark: due at once.
  static RemainTime CalculateNextTime(DateTime now, int interval);
  // After a start that failed for want of players: the next mark, and when that would be at once,
  // the top of the next hour (a room without a later mark retries hourly instead of at once).
  static RemainTime RetryTime(DateTime now, int interval);

  FindObjectGameStep step = FindObjectGameStep::NONE;
  int remainMin = 0, remainSec = 0;
  int playCount = 0;
  std::string findObjIdx, hidePosIdx;
  std::vector<std::string> tempFounderList;
  std::vector<std::string> syncFounderList;
  std::vector<platform::Weak<brisora::FindObject>> findObjects;
  std::vector<platform::Weak<FindObjectHidePosition>> hidePostions;
  platform::Weak<FindObjectNPC> findObjNPC;
  FindTheHiddenData findTheHiddenData;
  float timer = 0;
  ChatData chatData;

  Slot roomFunctionSlot() const override { return Slot::FIND_OBJECT; }
  void InitFromHub(WorldFunctionManager&) override { InitFindObjectMgr(); }
  void LeavePlayer(const std::string& _uId) override;

  void InitFindObjectMgr();
  void OnRoomPropertiesUpdate(const PropertyTable& changed) override;
  void CurNetTime(DateTime now);
  RemainTime CalculateNextTime(DateTime now) const { return CalculateNextTime(now, findTheHiddenData.interval); }

  void StartGame();
  void PlayGame();
  void CheckNextGame();
  void EndIntermissionMent();
  void EndFindObject();
  // The local player claims a find of `_findObject`.
  void FindObject(brisora::FindObject& _findObject);

  bool GetIsPlayingFindObjectGame() const;
  bool HasFound(const std::string& uId) const;
  brisora::FindObject* GetFindObject(const std::string& _idx) const;
  FindObjectHidePosition* GetHidePosition(const std::string& _idx) const;
  void ChangeTheHiddenDataHandler();

 private:
  WorldRoomPropertyManager& Props();
  const std::string& LocalUserId() const;
  bool IsMaster() const;
  bool FromMaster(int senderActor) const;
  int PlayerCount() const;
  void BindCalls();
  template <class... A>
  void Send(const char* method, const A&... args) {
    if (platform::rooms::NetworkView* v = view()) v->RPC(kComponent, method, platform::rooms::RpcTarget::All, args...);
  }
  void AskNetTime(bool retry);
  void ApplyStep(const PropertyTable& changed);
  void ApplyPlay(const PropertyTable& changed);
  void AddSystemLine(const char* key);
  void HideAll();

  void RPCStartGame();
  void RPCPlayGame(const std::string& objIdx, const std::string& posIdx);
  void RPCCheckFindObject(const std::string& userId);
  void RPCFindObject(const std::string& userId);
  void RPCNeedMorePeople();
  void RPCTimeover();
  void RPCIntermissionFindObject();
  void RPCFinishFindObjectGame();
  void ShowWinner(world::Character& finder);
  void PayFinder(const world::Character& finder);

  platform::Routine ProcessWait(int seconds);
  platform::Routine CheckDuration();
  void StartWait();
  void WaitOver();
  void StopHuntTimer();

  platform::RoutineHandle waitCor_;
  platform::RoutineHandle checkDurationCor;
  bool huntOpen_ = false;  // between a hunt's start and its end, for the master's judging
};

}  // namespace brisora
