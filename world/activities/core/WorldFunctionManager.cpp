#include "world/activities/core/WorldFunctionManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/dance/DanceStageManager.h"
#include "world/activities/garden/GardenManager.h"
#include "world/activities/goose/GoldenGooseManager.h"

namespace brisora {

WorldFunctionManager* WorldFunctionManager::Instance() {
  return platform::App::CurrentSingleton<WorldFunctionManager>();
}

ChairManager* WorldFunctionManager::ChairsOf(platform::App& app) {
  platform::App::Scope scope(app);
  WorldFunctionManager* hub = Instance();
  return hub ? hub->chairMgr.get() : nullptr;
}

DanceStageManager* WorldFunctionManager::StageOf(platform::App& app) {
  platform::App::Scope scope(app);
  WorldFunctionManager* hub = Instance();
  return hub ? hub->danceStageMgr.get() : nullptr;
}

void WorldFunctionManager::Awake() { app().services().ClaimSingleton(this); }
void WorldFunctionManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void WorldFunctionManager::InitWorldFunctionMgr() {
  platform::GameObject& go = *gameObject();
  danceStageMgr = go.GetComponentInChildren<DanceStageManager>(true);
  chairMgr = go.GetComponentInChildren<ChairManager>(true);
  goldenGooseMgr = go.GetComponentInChildren<GoldenGooseManager>(true);
  gardenMgr = go.GetComponentInChildren<GardenManager>(true);
  FindRoomFunctionMgrs();
  if (auto* m = danceStageMgr.get()) m->InitDanceStageMgr();
  if (auto* m = chairMgr.get()) m->InitChairMgr();
  if (auto* m = As(quizFunctionMgr)) m->InitFromHub(*this);
  if (auto* m = As(OXinviteMgr)) m->InitFromHub(*this);
  if (auto* m = goldenGooseMgr.get()) m->InitGoldenGooseMgr();
  if (auto* m = gardenMgr.get()) m->InitGardon();
  if (auto* m = As(findObjMgr)) m->InitFromHub(*this);
  isInit = true;
}

void WorldFunctionManager::FindRoomFunctionMgrs() {
  for (platform::Component* c : gameObject()->GetComponentsInChildren<platform::Component>(true)) {
    auto* m = dynamic_cast<RoomFunctionMgr*>(c);
    if (!m) continue;
    switch (m->roomFunctionSlot()) {
      case RoomFunctionMgr::Slot::QUIZ: if (!quizFunctionMgr) quizFunctionMgr = c; break;
      case RoomFunctionMgr::Slot::OX_INVITE: if (!OXinviteMgr) OXinviteMgr = c; break;
      case RoomFunctionMgr::Slot::FIND_OBJECT: if (!findObjMgr) findObjMgr = c; break;
    }
  }
}

RoomFunctionMgr* WorldFunctionManager::As(const platform::Weak<platform::Component>& mgr) {
  return dynamic_cast<RoomFunctionMgr*>(mgr.get());
}

void WorldFunctionManager::JoinPlayer(const std::string& _uId) {
  if (auto* m = danceStageMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = chairMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = As(quizFunctionMgr)) m->JoinPlayer(_uId);
  if (auto* m = goldenGooseMgr.get()) m->JoinPlayer(_uId);
}

void WorldFunctionManager::LeavePlayer(const std::string& _uId) {
  if (auto* m = danceStageMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = chairMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = As(quizFunctionMgr)) m->LeavePlayer(_uId);
}

void WorldFunctionManager::LeaveWorld(const std::string& _uId) {
  if (auto* m = danceStageMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = chairMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = As(quizFunctionMgr)) m->LeavePlayer(_uId);
}

}  // namespace brisora
