#pragma once
// The hub of the room-wide activities, one per world scene (Instance()): finds the managers
// beneath it at start-up (each may be absent), starts them in order (dance stage, chairs, quiz
// menu, OX-quiz invitation, golden goose, garden, find-object game) and relays joins and leaves to
// those that take them. The managers live in the folders above this one and come in through
// RoomFunctionMgr; the four kept by type put themselves in their handles.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Weak.h"
#include "world/activities/core/RoomFunctionMgr.h"

namespace platform {
class App;
}

namespace brisora {

class ChairManager;
class DanceStageManager;
class GardenManager;
class GoldenGooseManager;

class WorldFunctionManager : public platform::Behaviour<WorldFunctionManager> {
 public:
  static WorldFunctionManager* Instance();
  // The managers of `app`'s hub, or null.
  static ChairManager* ChairsOf(platform::App& app);
  static DanceStageManager* StageOf(platform::App& app);

  platform::Weak<DanceStageManager> danceStageMgr;
  platform::Weak<ChairManager> chairMgr;
  platform::Weak<GoldenGooseManager> goldenGooseMgr;
  platform::Weak<GardenManager> gardenMgr;
  // The other room-wide managers, each a component implementing RoomFunctionMgr.
  platform::Weak<platform::Component> quizFunctionMgr, OXinviteMgr, findObjMgr;

  void Awake() override;
  void OnDestroy() override;

  bool isInit = false;
  void InitWorldFunctionMgr();
  void JoinPlayer(const std::string& _uId);
  void LeavePlayer(const std::string& _uId);
  void LeaveWorld(const std::string& _uId);
  void UpdateWorldFunction() {}

 private:
  void FindRoomFunctionMgrs();
  RoomFunctionMgr* At(RoomFunctionMgr::Slot slot) const;
  template <class... Slots>
  void Relay(void (RoomFunctionMgr::*relay)(const std::string&), const std::string& _uId, Slots... slots) {
    for (RoomFunctionMgr::Slot s : {slots...})
      if (RoomFunctionMgr* m = At(s)) (m->*relay)(_uId);
  }

  // Every manager found, by slot.
  platform::Weak<platform::Component> slots_[RoomFunctionMgr::kSlotCount];
};

}  // namespace brisora
