#pragma once
// The root of the "OXQuiz" scene: the world root with the OX quiz's controller. On creation it
// also finds the controller and records the scene as OXQUIZ; it starts the controller before the
// world's managers and relays joins and leaves to it first. Its leave operation takes the player
// out of the quiz room (and so back to the lobby) once; the world's leave button calls it too.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/base/WorldManager.h"

namespace brisora {

class OXQuizManagementManager;

class OXQuizManager : public platform::Behaviour<OXQuizManager, WorldManager> {
 public:
  platform::Weak<OXQuizManagementManager> managementMgr;
  bool left = false;

  void Awake() override;
  void InitWorldMgr() override;
  void OnClickedLeaveWorld() override;
  void JoinPlayer(const std::string& _uId) override;
  void LeavePlayer(const std::string& _uId) override;
};

}  // namespace brisora
