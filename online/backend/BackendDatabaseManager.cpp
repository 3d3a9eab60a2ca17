/*
 * Finds the stores below its object and loads them in a fixed order in one coroutine,
 * ProcessLoadData. InitDatabaseMgr must come before LoadInitData, because the coroutine uses the
 * store pointers filled there without checking most of them. The run ends by setting isInit, which
 * BackendManager's boot waits for; when the version gate stops the run, isInit stays false.
 */
#include "online/backend/BackendDatabaseManager.h"

#include "app/base/BrisoraSystemInfo.h"
#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "online/stores/CommonDB.h"
#include "online/stores/DailyRewardDB.h"
#include "online/stores/FriendDB.h"
#include "online/stores/HashtagDB.h"
#include "online/stores/NickDB.h"
#include "records/online/OnlineEvents.h"
#include "online/stores/BackendDB.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "online/stores/WorldGameDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

void BackendDatabaseManager::InitDatabaseMgr() {
  platform::GameObject* go = gameObject();
  userDB = go->GetComponentInChildren<UserDB>(true);
  hashtagDB = go->GetComponentInChildren<HashtagDB>(true);
  commonDB = go->GetComponentInChildren<CommonDB>(true);
  worldGameDB = go->GetComponentInChildren<WorldGameDB>(true);
  dailyRewardDB = go->GetComponentInChildren<DailyRewardDB>(true);
  friendDB = go->GetComponentInChildren<FriendDB>(true);
  nickDB = go->GetComponentInChildren<NickDB>(true);
  // shopDB is not searched for above, as the tree builder has set it already; here it only joins
  // the others. A store that was not found is null and is skipped.
  BackendDB* stores[] = {userDB.get(), hashtagDB.get(),     commonDB.get(), shopDB.get(),
                         worldGameDB.get(), dailyRewardDB.get(), friendDB.get(), nickDB.get()};
  for (BackendDB* s : stores)
    if (s) s->InitBackendDB();
}

void BackendDatabaseManager::LoadInitData() { StartCoroutine(ProcessLoadData()); }

void BackendDatabaseManager::Progress(int percent) {
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::LOAING_PROGRESS,
                                                 LanguageManager::TranslateLanguage(kProgressKey), percent);
}

bool BackendDatabaseManager::VersionGate() {
  // An equal or higher installed version passes: with aV at 12, version 12 goes on and version 11
  // is stopped.
  if (commonDB->commonData.aV <= BrisoraSystemInfo::GetVersion()) return true;
  // Checked before Invoke, so the trace line marks an announcement that no listener will receive.
  if (OnAppUpdateEvent.Empty()) app().trace().Emit("appupdate", "forced");
  OnAppUpdateEvent.Invoke();
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::LOAING_PROGRESS);
  return false;
}

platform::Routine BackendDatabaseManager::ProcessLoadData() {
  commonDB->LoadData();
  co_await platform::WaitUntil([this] { return commonDB->CheckLoadedData(); });
  // Comes before the gate, so it also happens when a forced update ends the load on the next line.
  commonDB->EnterHandleValueChanged();
  if (!VersionGate()) co_return;
  OnlineEvents::EventLog("common_data_complete");
  Progress(40);
  if (shopDB) {
    shopDB->LoadData();
    // The test for an empty shopDB lets the load go on if the store disappears during the wait.
    co_await platform::WaitUntil([this] { return !shopDB || shopDB->CheckLoadedData(); });
    OnlineEvents::EventLog("shop_data_complete");
  }
  // TimeManager may not have claimed its place yet, so the condition asks for the instance again
  // on each check.
  co_await platform::WaitUntil([] { return TimeManager::Instance() && TimeManager::Instance()->initTime; });
  Progress(50);
  userDB->LoadData();
  co_await platform::WaitUntil([this] { return userDB->CheckLoadedData(); });
  Progress(70);
  OnlineEvents::EventLog("user_data_complete");
  // Passes a pointer to the record held by userDB, not a copy, or null when the load brought no
  // record.
  User::Instance()->InitUser(userDB->userData ? &*userDB->userData : nullptr);
  co_await platform::WaitUntil([] { return User::Instance()->isInitUser; });
  Progress(80);
  userDB->EnterHandleValueChanged();
  // There is no wait after this load, so later steps must not count on the hashtag data being
  // there.
  hashtagDB->LoadData();
  hashtagDB->EnterHandleValueChanged();
  worldGameDB->LoadData();
  co_await platform::WaitUntil([this] { return worldGameDB->CheckLoadedData(); });
  worldGameDB->EnterHandleValueChanged();
  dailyRewardDB->LoadData();
  co_await platform::WaitUntil([this] { return dailyRewardDB->CheckLoadedData(); });
  dailyRewardDB->EnterHandleValueChanged();
  friendDB->LoadData();
  co_await platform::WaitUntil([this] { return friendDB->CheckLoadedData(); });
  friendDB->EnterHandleValueChanged();
  Progress(90);
  isInit = true;
}

void BackendDatabaseManager::SaveUserData() {
  if (userDB) userDB->SaveInitUserData();
}

void BackendDatabaseManager::BackendSignOut() {
  // Cleared so that a later boot waits for a full new load instead of passing on the old result.
  isInit = false;
  BackendDB* stores[] = {userDB.get(), commonDB.get(), shopDB.get(), worldGameDB.get(), dailyRewardDB.get()};
  for (BackendDB* s : stores)
    if (s) s->SignOut();
}

void BackendDatabaseManager::StopRoutine() {
  StopAllCoroutines();
  if (shopDB) shopDB->StopAllCoroutines();
  if (userDB) userDB->StopRoutine();
}

}  // namespace brisora
