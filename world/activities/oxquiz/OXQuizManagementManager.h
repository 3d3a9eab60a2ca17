#pragma once
// The OX quiz's controller, one per quiz scene. Every client follows room property
// "OXQuizRoomData" (OXQuizRoomData) and runs each state's handling once per entry into it; the
// master client writes the steps (WAIT -> START -> QUIZ -> RESULT -> CHECK_RESULT -> QUIZ ... ;
// FINISH by whoever shows the winner), so a new master carries on, and takes at once a step whose
// time passed while the old master was leaving. Writes go through OXQuizRoomWriter, each step only
// from its own state: a change by one client never drops another's, and no step is taken twice. A participant leaves the list
// when the master hears the room lost that player (or, on becoming master, for every entry no
// longer in the room); the leave operation (leaveWorld, set by the scene root) takes a wrong or
// late player, and everyone at FINISH, out of the quiz room.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Weak.h"
#include "platform/rooms/RoomBehaviour.h"
#include "world/activities/oxquiz/OXQuizComment.h"
#include "world/activities/oxquiz/OXQuizData.h"
#include "world/activities/oxquiz/OXQuizPhase.h"
#include "world/activities/oxquiz/OXQuizRoomData.h"
#include "world/activities/oxquiz/OXQuizRoomUser.h"
#include "world/activities/oxquiz/OXQuizRoomWriter.h"
#include "world/activities/oxquiz/OXQuizState.h"

namespace brisora {

class NPC;
class OXQuizArea;
class OXQuizWaitPlayerManager;
class OXQuizStartManager;
class OXQuizPlayManager;
class OXQuizResultManager;

class OXQuizManagementManager : public platform::rooms::RoomBehaviour<OXQuizManagementManager>, public OXQuizPhase {
 public:
  static constexpr float kCorrectWait = 2;

  platform::Weak<NPC> mcNPC;
  OXQuizDataContainer oXQuizDataContainer;
  platform::Weak<OXQuizWaitPlayerManager> waitPlayMgr;
  platform::Weak<OXQuizStartManager> startMgr;
  platform::Weak<OXQuizPlayManager> playMgr;
  platform::Weak<OXQuizResultManager> resultMgr;
  std::vector<OXQuizComment> startComments;
  std::vector<OXQuizRoomUser> joinUserList;
  OXQuizRoomData oXQuizRoomData;
  platform::Weak<OXQuizArea> oArea, xArea;
  platform::Weak<platform::GameObject> oxMainPanel;
  OXQuizState curOXQuizState = OXQuizState::NONE;
  OXQuizData curQuizData;
  std::vector<OXQuizData> preOXQuizList;
  int localQuizCount = 0;
  bool wrongPlayer = false;
  bool isInit = false;
  // The scene root's leave operation.
  std::function<void()> leaveWorld;

  void InitManagementMgr();
  void JoinPlayer(const std::string& userId);
  void LeavePlayer(const std::string& userId);
  void StartOXQuiz();
  void PlayQuiz();
  void SyncOXQuizRoomData(OXQuizRoomWriter::Edit edit);

  // OXQuizPhase
  double NetworkTime() const override;
  const OXQuizRoomData& RoomData() const override { return oXQuizRoomData; }
  void WaitTimeUp() override;
  void DoneStartMgr() override;
  void TimeUpQuiz() override;
  void CheckedAnswer() override;
  void FinishOXQuiz() override;

  void OnRoomPropertiesUpdate(const platform::rooms::PropertyTable& changed) override;
  void OnMasterClientSwitched(const platform::rooms::Player& newMaster) override;
  void OnApplicationFocus(bool focused) override;

 private:
  static std::string OwnUserId();
  void LoadQuestions();
  void InitPhases();
  void OnRoomData(const std::string& json);
  void Enter(OXQuizState state);
  void EnterWait();
  void EnterQuiz();
  void EnterCheckResult();
  void Leave();
  void Judge();
  // The time-up of the question on this client: counted, the play panel hidden, the answer judged.
  void CloseQuestion();
  void DropDeparted();
  void HandOverMaster();
  void ResumeAsMaster();
  platform::Routine CorrectWait();
  bool IsMaster() const;

  OXQuizRoomWriter writer_;
  platform::RoutineHandle correct_;
};

}  // namespace brisora
