/*
 * Finds the three managers below its object, initialises them once and then runs the boot as one
 * coroutine. The boot waits for the sign-in, then the database load, then the storage load, and
 * raises an event after the first and the last. Awake wires the instance that wins the singleton
 * claim; LoadBackendData starts the boot.
 */
#include "online/backend/BackendManager.h"

#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendStorageManager.h"
#include "online/stores/FriendDB.h"
#include "online/stores/UserDB.h"
#include "records/online/OnlineEvents.h"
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

void BackendManager::OnDestroy() {
  app().services().ReleaseSingleton(this);
  // A duplicate that left Awake early has wired_ still false, so it does not release parts it
  // never published.
  if (wired_) Publish(false);
}

// The parts that the lower online libraries look up without reaching this manager.
void BackendManager::Publish(bool on) {
  // One list serves both directions, so each part claimed with true is released with false. Null
  // parts are skipped.
  platform::ServiceRegistry& services = app().services();
  auto put = [&services, on](auto* part) {
    if (!part) return;
    if (on) services.ClaimSingleton(part);
    else services.ReleaseSingleton(part);
  };
  put(authMgr.get());
  if (databaseMgr) {
    put(databaseMgr->userDB.get());
    put(databaseMgr->friendDB.get());
  }
}

void BackendManager::Wire() {
  // Awake and LoadBackendData both come here; the flag keeps the managers from being initialised a
  // second time.
  if (wired_) return;
  wired_ = true;
  databaseMgr = gameObject()->GetComponentInChildren<BackendDatabaseManager>(true);
  storageMgr = gameObject()->GetComponentInChildren<BackendStorageManager>(true);
  authMgr = gameObject()->GetComponentInChildren<BackendAuthManager>(true);
  if (authMgr) authMgr->InitAuthMgr();
  if (storageMgr) storageMgr->InitStorageMgr();
  if (databaseMgr) databaseMgr->InitDatabaseMgr();
  // Has to be last: userDB and friendDB are only known to databaseMgr after InitDatabaseMgr.
  Publish(true);
}

void BackendManager::LoadBackendData() {
  Wire();
  // Reset before the coroutine starts, so CheckInit is false throughout a repeated boot.
  initBackend = false;
  StartCoroutine(MgrInitRoutine());
}

platform::Routine BackendManager::MgrInitRoutine() {
  // A missing authMgr keeps the boot waiting here, which is why the lines below use it without a
  // check.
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
