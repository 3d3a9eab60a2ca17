#pragma once
// The root of the online services, on the persistent root: finds its managers (database, file
// storage, sign-in), runs the boot after sign-in (analytics, crash reports, the ordered load, the
// own profile picture) and raises the sign-in-ready and backend-ready events.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"

namespace brisora {

class BackendAuthManager;
class BackendDatabaseManager;
class BackendStorageManager;

class BackendManager : public platform::Behaviour<BackendManager> {
 public:
  static BackendManager* Instance();

  platform::Weak<BackendDatabaseManager> databaseMgr;
  platform::Weak<BackendStorageManager> storageMgr;
  platform::Weak<BackendAuthManager> authMgr;
  bool crashReportMgr = false;  // the crash-reporter set-up is pending until the boot completes
  bool initBackend = false;
  platform::Event<> OnAuthMgrInitEvent;
  platform::Event<> OnBackendInitEvent;

  void Awake() override;
  void OnDestroy() override;

  void LoadBackendData();
  bool CheckInit() const { return initBackend; }
  void StopRoutine();
  void SaveUserData();
  void BackendSignOut();

 private:
  void Wire();
  void Publish(bool on);
  platform::Routine MgrInitRoutine();
  bool wired_ = false;
};

}  // namespace brisora
