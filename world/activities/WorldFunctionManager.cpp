/*
 * Passes start-up, joins and leaves on to the activity managers found among its children. Awake
 * registers the object as the app's singleton, which Instance looks up, and OnDestroy withdraws
 * it. InitWorldFunctionMgr has to run before joins and leaves, since it fills the handles and an
 * empty handle is skipped without notice.
 */
#include "world/activities/WorldFunctionManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/activities/ChairManager.h"
#include "world/activities/DanceStageManager.h"
#include "world/activities/GardenManager.h"
#include "world/activities/GoldenGooseManager.h"

namespace brisora {

WorldFunctionManager* WorldFunctionManager::Instance() {
  return platform::App::CurrentSingleton<WorldFunctionManager>();
}

ChairManager* WorldFunctionManager::ChairsOf(platform::App& app) {
  // Instance looks in the current app, so the given app is made current for the length of this
  // call.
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
  // All the handles are filled before the first manager starts, so a manager can already reach the
  // others through this hub while starting.
  if (auto* m = danceStageMgr.get()) m->InitDanceStageMgr();
  if (auto* m = chairMgr.get()) m->InitChairMgr();
  if (auto* m = goldenGooseMgr.get()) m->InitGoldenGooseMgr();
  if (auto* m = gardenMgr.get()) m->InitGardon();
}

// The garden is not told of joins.
void WorldFunctionManager::JoinPlayer(const std::string& _uId) {
  if (auto* m = danceStageMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = chairMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = goldenGooseMgr.get()) m->JoinPlayer(_uId);
}

// Only the stage and the chairs hear of a leave; the goose manager, though told of joins, does
// not.
void WorldFunctionManager::LeavePlayer(const std::string& _uId) {
  if (auto* m = danceStageMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = chairMgr.get()) m->LeavePlayer(_uId);
}

// The managers get the same LeavePlayer call as above, so they can't tell the two cases apart.
void WorldFunctionManager::LeaveWorld(const std::string& _uId) {
  if (auto* m = danceStageMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = chairMgr.get()) m->LeavePlayer(_uId);
}

}  // namespace brisora
