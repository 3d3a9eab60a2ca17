/*
 * Fills the record's online hooks with small lambdas that pass each call on to the manager or
 * store in charge. The targets are looked up when a hook runs, not when Connect does, so
 * connecting can come before they exist, and a call whose target is absent does nothing.
 */
#include "online/rooms/OnlineLayers.h"

#include <string>
#include <string_view>
#include <vector>

#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/PlayerHooks.h"
#include "online/rooms/RoomFriendManager.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/stores/DailyRewardDB.h"
#include "online/stores/FriendManager.h"
#include "online/stores/UserDB.h"

namespace brisora {

namespace {

// Null when either the manager or its databases are absent; the pointer is borrowed from the
// manager.
BackendDatabaseManager* Databases() {
  BackendManager* mgr = BackendManager::Instance();
  return mgr ? mgr->databaseMgr.get() : nullptr;
}

}  // namespace

// Only fills the struct it is given, which still has to go to PlayerHooks::Install. Hooks not set
// here, such as attachStores and initSlots, keep their values. The friend list's room move, by
// contrast, is installed at once.
void OnlineLayers::Connect(PlayerHooks& hooks) {
  hooks.saveRecord = [] {
    if (BackendManager* mgr = BackendManager::Instance()) mgr->SaveUserData();
  };
  hooks.saveField = [](const std::string& name, platform::data::OrderedJson value, const std::vector<std::string>& parents) {
    if (UserDB* db = UserDB::Current()) db->SaveChildrenData(name, std::move(value), parents);
  };
  hooks.saveFieldSetJson = [](const std::string& name, std::string_view json) {
    if (UserDB* db = UserDB::Current()) db->SaveChildrenDataSetJson(name, json);
  };
  hooks.loadLocalStores = [] {
    if (BackendDatabaseManager* db = Databases(); db && db->dailyRewardDB) db->dailyRewardDB->LoadLocalDailyReward();
  };
  hooks.initFriends = [] {
    if (FriendManager* friends = FriendManager::Instance(); friends && !friends->IsInit()) friends->InitFriendList();
  };
  hooks.newDayOnline = [] {
    BackendDatabaseManager* db = Databases();
    // The two stores below are tested separately, so one being absent does not keep the other from
    // its new day.
    if (!db) return;
    if (db->shopDB) db->shopDB->NewDay();  // the shop catalogue's daily deal
    if (db->dailyRewardDB) db->dailyRewardDB->NewDayDaily();
  };
  FriendManager::InstallRoomMove([](const std::string& uid) {
    if (RoomFriendManager* finder = RoomNetworkManager::Instance().friendMgr.get()) finder->MoveToFriendRoom(uid);
  });
}

}  // namespace brisora
