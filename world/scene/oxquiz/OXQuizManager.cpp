/*
 * Puts the quiz controller ahead of the base world root, so each start, join and leave reaches the
 * controller and then WorldManager. The controller is found in Awake and held weakly; when there
 * is none, the relays skip it and the world's part still runs.
 */
#include "world/scene/oxquiz/OXQuizManager.h"

#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "world/activities/oxquiz/OXQuizManagementManager.h"

namespace brisora {

void OXQuizManager::Awake() {
  WorldManager::Awake();
  managementMgr = gameObject()->GetComponentInChildren<OXQuizManagementManager>(true);
  // The callback holds the root weakly, so a press that comes after the root is gone does nothing.
  if (OXQuizManagementManager* m = managementMgr.get())
    m->leaveWorld = [self = platform::Weak<OXQuizManager>(this)] {
      if (OXQuizManager* root = self.get()) root->OnClickedLeaveWorld();
    };
  if (User* user = User::Instance()) user->curScene = Scene::OXQUIZ;
}

void OXQuizManager::InitWorldMgr() {
  if (OXQuizManagementManager* m = managementMgr.get()) m->InitManagementMgr();
  WorldManager::InitWorldMgr();
}

// Leaving the room brings the player back to the lobby; the master hears of it and drops the
// player's entry from the quiz record.
void OXQuizManager::OnClickedLeaveWorld() {
  platform::Log::Info("OX quiz: leave the quiz room");
  // Set before LeaveRoom and not reset here, so a second press from either button sends no second
  // leave.
  if (left) return;
  left = true;
  RoomNetworkManager::Instance().LeaveRoom();
}

void OXQuizManager::JoinPlayer(const std::string& _uId) {
  if (OXQuizManagementManager* m = managementMgr.get()) m->JoinPlayer(_uId);
  WorldManager::JoinPlayer(_uId);
}

void OXQuizManager::LeavePlayer(const std::string& _uId) {
  if (OXQuizManagementManager* m = managementMgr.get()) m->LeavePlayer(_uId);
  WorldManager::LeavePlayer(_uId);
}

}  // namespace brisora
