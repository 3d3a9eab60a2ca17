#include "online/backend/BackendManager.h"

#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendStorageManager.h"
#include "online/backend/OnlineEvents.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

BackendManager* BackendManager::Instance() {
  return platform::App::CurrentSingleton<BackendManager>();
}

void BackendManager::Awake() {
  if (!app().services().ClaimSingleton(this)) return;
  Wire();
}

void BackendManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void BackendManager::Wire() {
  if (wired_) return;
  wired_ = true;
  databaseMgr = gameObject()->GetComponentInChildren<BackendDatabaseManager>(true);
  storageMgr = gameObject()->GetComponentInChildren<BackendStorageManager>(true);
  authMgr = gameObject()->GetComponentInChildren<BackendAuthManager>(true);
  if (authMgr) authMgr->InitAuthMgr();
  if (storageMgr) storageMgr->InitStorageMgr();
  if (databaseMgr) databaseMgr->InitDatabaseMgr();
}

void BackendManager::LoadBackendData() {
  Wire();
  initBackend = false;
  StartCoroutine(MgrInitRoutine());
}

platform::Routine BackendManager::MgrInitRoutine() {
  co_await platform::WaitUntil([this] { return authMgr && authMgr->IsInit(); });
  OnAuthMgrInitEvent.Invoke();
  crashReportMgr = true;
  OnlineEvents::InitAnalytics(authMgr->UserId());
  OnlineEvents::InitCrashReport(authMgr->UserId());
  databaseMgr->LoadInitData();
  co_await platform::WaitUntil([this] { return databaseMgr->IsInit(); });
  OnlineEvents::EventLog("data_complete");
  storageMgr->LoadInitData();
  co_await platform::WaitUntil([this] { return storageMgr->isInit; });
  crashReportMgr = false;
  initBackend = true;
  OnBackendInitEvent.Invoke();
}

void BackendManager::StopRoutine() {
  StopAllCoroutines();
  if (databaseMgr) databaseMgr->StopAllCoroutines();
  if (storageMgr) storageMgr->StopAllCoroutines();
}

void BackendManager::SaveUserData() {
  if (databaseMgr && databaseMgr->userDB) databaseMgr->userDB->SaveInitUserData();
}

void BackendManager::BackendSignOut() {
  if (databaseMgr) databaseMgr->BackendSignOut();
  if (storageMgr) storageMgr->isInit = false;
  if (authMgr) authMgr->BackendSignOut();
}

}  // namespace brisora
