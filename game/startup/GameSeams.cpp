#include "game/startup/GameSeams.h"

#include <optional>
#include <string_view>

#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/CrashReportManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/catalog/SubPartsLoader.h"
#include "avatar/items/AvatarStores.h"
#include "lobby/quests/QuestManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "records/online/OnlineEvents.h"
#include "records/online/OnlineSounds.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/PlayerHooks.h"
#include "online/rooms/RoomFriendManager.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/stores/DailyRewardDB.h"
#include "online/stores/FriendManager.h"
#include "online/stores/ShopDB.h"
#include "online/stores/UserDB.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"

namespace brisora {

namespace {

void ConnectOnlineServices() {
  OnlineEvents::Install(
      [](std::string_view name) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog(name);
      },
      [](std::string_view userId) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->Init(userId);
        CrashReportManager().Init(userId);
      });
  OnlineSounds::Install([](std::string_view soundName) {
    std::optional<SoundName> name = ParseSoundName(soundName);
    if (SoundManager* s = SoundManager::Instance(); s && name) s->PlaySound(*name, SoundType::EFFECT);
  });
}

BackendDatabaseManager* Databases() {
  BackendManager* mgr = BackendManager::Instance();
  return mgr ? mgr->databaseMgr.get() : nullptr;
}

// The online libraries reach the ones above them: the user record its stores, the friend list the rooms.
void ConnectOnlineLayers(PlayerHooks& hooks) {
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
    if (!db) return;
    if (db->shopDB) db->shopDB->backendShopDB.NewDayDailyDeal(false);
    if (db->dailyRewardDB) db->dailyRewardDB->NewDayDaily();
  };
  FriendManager::InstallRoomMove([](const std::string& uid) {
    if (RoomFriendManager* finder = RoomNetworkManager::Instance().friendMgr.get()) finder->MoveToFriendRoom(uid);
  });
}

}  // namespace

void GameSeams::InstallPlayerChores() {
  PlayerHooks hooks;
  ConnectOnlineLayers(hooks);
  hooks.attachStores = &AvatarStores::Attach;
  hooks.initSlots = &AvatarStores::InitSlots;
  hooks.initItems = &AvatarStores::InitItems;
  hooks.saveTutorialState = [](bool hasTutorial, bool newPlayer) {
    if (newPlayer || TutorialManager::Instance()) TutorialManager::SaveTutorialState(hasTutorial);
  };
  hooks.newDayQuests = [] {
    QuestManager& quests = QuestManager::Instance();
    quests.ResetDailyQuestprogress();
    quests.SetDailyQuest(QuestManager::DAILY_QUEST_COUNT, false);
  };
  hooks.newDayStores = &AvatarStores::NewDay;
  hooks.emblemCode = [] { return SubPartsLoader::Instance().GetUserEmblemCode(); };
  PlayerHooks::Install(std::move(hooks));
  QuestEvents::Install(&QuestManager::CallQuestEvent);
  TutorialState::Install([]() -> std::optional<int> {
    if (!TutorialManager::Instance()) return std::nullopt;
    return TutorialManager::GetTutorialStep();
  });
}

void GameSeams::Install() {
  ConnectOnlineServices();
  InstallPlayerChores();
}

}  // namespace brisora
