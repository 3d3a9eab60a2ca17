/*
 * Runs the life of the world scene from one root object. Awake claims the singleton, looks up the
 * managers and subscribes to the room's events; Start reads the room name, starts the managers in
 * order, refreshes the views and launches the play-time loop. Arrivals and departures then fan out
 * to the managers and end in UpdateWorld. Managers are held weakly and checked at each use, so a
 * scene may lack some of them. Leaving by button or back key passes through OnClickedLeaveWorld,
 * which tells the managers before it leaves the room.
 */
#include "world/scene/WorldManager.h"

#include <array>
#include <sstream>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/BackKey.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "online/stores/CommonDB.h"
#include "online/stores/HashtagDB.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/data/Settings.h"
#include "platform/rooms/NetworkView.h"
#include "util/GachaFunction.h"
#include "world/activities/core/ApprochInteractManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/tutorial/TutorialManager.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/EmoticonManager.h"
#include "world/friends/WorldFriendManager.h"
#include "world/npc/NPCManager.h"
#include "world/portrait/DisplayCharacterManager.h"
#include "world/presets/PresetManager.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/scene/CameraManager.h"
#include "world/scene/CharCanvasManager.h"
#include "world/scene/DestinationPointerManager.h"
#include "world/scene/PlayerManager.h"
#include "world/scene/WorldInfoManager.h"
#include "world/social/CharacterInfoManager.h"
#include "world/social/HeartAdManager.h"
#include "world/social/InventoryManager.h"

namespace brisora {

namespace {

// The shortest room code after padding; longer codes are kept as they are.
constexpr size_t kCodeWidth = 4;

// Returns null when the backend manager, its database manager or the store is absent, so callers
// check the result before using it.
HashtagDB* Hashtags() {
  BackendManager* b = BackendManager::Instance();
  return b && b->databaseMgr ? b->databaseMgr->hashtagDB.get() : nullptr;
}

std::string OwnUserId() {
  const User* user = User::Instance();
  return user ? user->userData.userId : std::string{};
}

// Looks below the root for the component, passing true to the search. When nothing is found the
// field stays empty and later calls skip that manager.
template <class T>
void FindChild(platform::GameObject* root, platform::Weak<T>& field) {
  field = root->GetComponentInChildren<T>(true);
}

}  // namespace

WorldManager* WorldManager::Instance() { return platform::App::Current().services().Singleton<WorldManager>(); }

std::vector<std::string> WorldManager::SplitWorldInfo(const std::string& roomName) {
  std::vector<std::string> parts;
  std::stringstream in(roomName);
  // getline returns no part for an empty name and none after a trailing ':', so the result may
  // hold fewer than two parts and readers of [1] must check the size.
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  // "park:7:en:19" gives "park", "0007", "en", "19": the code has one character, so three zeros go
  // in front. An empty code between two colons becomes "0000".
  if (parts.size() > 1 && parts[1].size() < kCodeWidth) parts[1].insert(0, kCodeWidth - parts[1].size(), '0');
  return parts;
}

void WorldManager::Awake() {
  platform::App::Current().services().ClaimSingleton(this);
  // The lookup has to come before ListenToRoom, which subscribes through the view and the
  // character manager found here and skips whichever is absent.
  FindManagers();
  ListenToRoom();
  // The world takes the back key from the quit question while it is up.
  BackKey::Of(app()).Claim(this, [this] { AskGoBack(); }, BackKey::Repeat::WhileHeld);
}

void WorldManager::OnDestroy() { platform::App::Current().services().ReleaseSingleton(this); }

void WorldManager::FindManagers() {
  platform::GameObject* root = gameObject();
  FindChild(root, propertyMgr);
  FindChild(root, friendMgr);
  FindChild(root, chatMgr);
  FindChild(root, characterMgr);
  FindChild(root, cameraMgr);
  FindChild(root, characterInfoMgr);
  FindChild(root, playerMgr);
  FindChild(root, destinationPointerMgr);
  FindChild(root, emoticonMgr);
  FindChild(root, worldInfoMgr);
  FindChild(root, displaycharacterMgr);
  FindChild(root, npcMgr);
  FindChild(root, approchInteractMgr);
  FindChild(root, inventoryMgr);
  FindChild(root, worldFunctionMgr);
  FindChild(root, hashtagRoomMgr);
  FindChild(root, heartAdMgr);
  FindChild(root, charCanvasMgr);
  FindChild(root, tutorialMgr);
  // The network view is taken from the root object itself, not searched for among its children.
  roomNetworkView = root->GetComponent<platform::rooms::NetworkView>();
  FindChild(root, presetMgr);
}

// The room's heart call, the joins the avatar registry reports and the departures the room layer
// reports; each handler dies with this root.
void WorldManager::ListenToRoom() {
  // The component and method names here must match those AddHeart passes to RPC, or the hearts
  // never reach OnRoomHeart.
  if (platform::rooms::NetworkView* view = roomNetworkView.get())
    view->On<>(this, kComponent, "RPCAddHeart", [this](const platform::rooms::RemoteCall&) { OnRoomHeart(); });
  if (CharacterManager* characters = characterMgr.get())
    characters->OnJoinPlayer.Add(this, [this](const std::string& uId) { JoinPlayer(uId); });
  RoomNetworkManager::Instance().playerLeft.Add(this, [this](const std::string& uId) { LeavePlayer(uId); });
}

void WorldManager::Start() {
  if (User* user = User::Instance()) user->curScene = Scene::WORLD;
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::InGameBGM, SoundType::BGM);
  // The entry count and the room name are dealt with before any manager starts, so worldInfo is
  // already filled when the first UpdateWorld runs. Without a user it is simply empty.
  CountEntry();
  const User* user = User::Instance();
  worldInfo = SplitWorldInfo(user ? user->worldServerIdx : std::string{});
  InitWorldMgr();
}

void WorldManager::CountEntry() {
  auto& settings = platform::data::Settings::Instance();
  // Once the reviewed setting is non-zero, entries are no longer counted. Until then each start of
  // the scene adds one and saves it at once.
  if (settings.GetInt(kSettingReviewed, 0) != 0) return;
  settings.SetInt(kSettingReviewCount, settings.GetInt(kSettingReviewCount, 0) + 1);
  settings.Save();
}

void WorldManager::InitWorldMgr() {
  StartManagers();
  AfterManagers();
}

// This list alone sets the start order; the order of the lookups in FindManagers has no effect on
// it. The property manager is found there but has no start step here.
void WorldManager::StartManagers() {
  if (auto* m = cameraMgr.get()) m->InitCameraMgr();
  if (auto* m = tutorialMgr.get()) m->InitTutorialMgr();
  if (auto* m = charCanvasMgr.get()) m->InitCharCanvasMgr();
  if (auto* m = displaycharacterMgr.get()) m->InitDisplayCharacterMgr();
  if (auto* m = chatMgr.get()) m->InitChatMgr();
  if (auto* m = playerMgr.get()) m->InitPlayerMgr();
  if (auto* m = characterInfoMgr.get()) m->InitCharacterInfoMgr();
  if (auto* m = destinationPointerMgr.get()) m->InitDestinationPointerMgr();
  if (auto* m = hashtagRoomMgr.get()) m->InitHashtagRoomMgr();
  if (auto* m = characterMgr.get()) m->InitCharacterMgr();
  if (auto* m = npcMgr.get()) m->InitNPCMgr();
  if (auto* m = emoticonMgr.get()) m->InitEmoticonMgr();
  if (auto* m = worldInfoMgr.get()) m->InitWorldInfoMgr();
  if (auto* m = worldFunctionMgr.get()) m->InitWorldFunctionMgr();
  if (auto* m = approchInteractMgr.get()) m->InitApprochInteractMgr();
  if (auto* m = inventoryMgr.get()) m->InitInventoryMgr();
  if (auto* m = heartAdMgr.get()) m->InitHeartAdMgr();
  if (auto* m = friendMgr.get()) m->InitWorldFriendMgr();
  if (auto* m = presetMgr.get()) m->InitMgr();
}

void WorldManager::AfterManagers() {
  // The first refresh waits until every manager has been started, because it passes straight on to
  // the character and info managers.
  UpdateWorld();
  BackendManager* backend = BackendManager::Instance();
  if (backend && backend->databaseMgr && backend->databaseMgr->commonDB) backend->databaseMgr->commonDB->CheckUpdate();
  auto& settings = platform::data::Settings::Instance();
  if (settings.GetInt(kSettingTutorialFirst, 0) == 0) {
    // The flag is saved before the tutorial plays, so a player who quits halfway doesn't get it
    // again on the next visit.
    settings.SetInt(kSettingTutorialFirst, 1);
    settings.Save();
    if (auto* t = tutorialMgr.get()) t->PlayGooseTutorial();
  }
  playTime_ = StartCoroutine(PlayTime());
}

platform::Routine WorldManager::PlayTime() {
  // The flag starts false and turns true after the first full wait of 115 seconds, so leaving
  // earlier plays no ad. It then stays true for as long as this loop runs.
  leavePlayAd = false;
  const platform::WaitForSeconds wait(kPlayTimeSeconds);
  while (true) {
    if (TimeManager* time = TimeManager::Instance()) {
      // The time is stamped on entry as well as after each wait. The answer comes through a
      // callback, which looks up the current user record when it runs and skips the write if there
      // is none.
      time->GetNetTime(this, [](platform::data::DateTime now) {
        if (UserDB* db = UserDB::Current()) db->SaveChildrenData("pTime", GachaFunction::DateTimeToString(now));
      });
    }
    co_await wait;
    leavePlayAd = true;
  }
}

void WorldManager::UpdateWorld() {
  const User* user = User::Instance();
  // Without a room name there is no world to show, so neither manager is refreshed.
  if (!user || user->worldServerIdx.empty()) return;
  if (auto* m = characterMgr.get()) m->UpdateWorld();
  if (auto* m = worldInfoMgr.get()) m->UpdateWorldInfo();
}

void WorldManager::JoinPlayer(const std::string& _uId) {
  if (auto* m = characterMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = worldFunctionMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = displaycharacterMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = charCanvasMgr.get()) m->JoinPlayer(_uId);
  if (auto* m = presetMgr.get()) m->JoinPlayer(_uId);
  // The refresh comes last, after the managers above have taken in the new player.
  UpdateWorld();
}

void WorldManager::SyncPlayer(const std::string& _uId) {
  if (auto* m = characterMgr.get()) m->SyncPlayer(_uId);
}

void WorldManager::LeavePlayer(const std::string& _uId) {
  // An empty id names no player and is dropped before any manager sees it.
  if (_uId.empty()) return;
  if (auto* m = characterMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = worldFunctionMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = displaycharacterMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = charCanvasMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = characterInfoMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = chatMgr.get()) m->LeavePlayer(_uId);
  if (auto* m = friendMgr.get()) m->LeavePlayer(_uId);
  UpdateWorld();
}

// Handles the local player's own exit, in addition to LeavePlayer, which also serves departures
// reported for others. Just the managers with work to do on such an exit are told.
void WorldManager::LeaveWorld(const std::string& _uId) {
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->SceneChange(Scene::LOBBY);
  if (auto* m = worldFunctionMgr.get()) m->LeaveWorld(_uId);
  if (auto* m = presetMgr.get()) m->LeaveWorld(_uId);
}

void WorldManager::OnClickedLeaveWorld() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
  // The own id is read before anything is torn down. The managers hear of the exit first and the
  // room is left after that, so their exit steps run before LeaveRoom is called. Without a user
  // the id is empty and LeavePlayer returns at once.
  const std::string own = OwnUserId();
  LeaveWorld(own);
  LeavePlayer(own);
  RoomNetworkManager::Instance().LeaveRoom();
  if (leavePlayAd)
    if (AdManager* ads = AdManager::Instance()) ads->PlayAutoAd(AutoAdType::world_leave);
  if (AnalyticsManager* a = AnalyticsManager::Instance()) {
    // A room name with fewer than two parts still sends the event, with empty text for whatever is
    // missing.
    const std::array<AnalyticsParameter, 2> params = {
        AnalyticsParameter::Text("hashtag_name", worldInfo.empty() ? "" : worldInfo[0]),
        AnalyticsParameter::Text("hashtag_code", worldInfo.size() > 1 ? worldInfo[1] : "")};
    a->EventLog("world_end", params);
  }
}

void WorldManager::AddHeart() {
  platform::rooms::NetworkView* view = roomNetworkView.get();
  // If the call can't be sent, nothing is counted in the backend either. It goes to all clients,
  // so the giver's shown count rises through OnRoomHeart like everyone else's.
  if (!view || !view->RPC(kComponent, "RPCAddHeart", platform::rooms::RpcTarget::All)) return;
  const User* user = User::Instance();
  HashtagDB* hashtags = Hashtags();
  if (!user || !hashtags) return;
  // The giver alone counts the heart in the backend, by one atomic increment: rooms of one hashtag
  // never overwrite each other's hearts. The backend's total then corrects the shown count.
  const std::shared_ptr<WorldData> world = user->worldData;
  // The callback holds its own share of the world data, which keeps the data alive until the
  // backend answers. If the shown count went from 10 to 11 and the backend reports 13, it becomes
  // 13.
  hashtags->AddHeart(*world, [world](int total) { world->Heart = total; });
}

void WorldManager::OnRoomHeart() {
  User* user = User::Instance();
  if (!user) return;
  // Each heart call adds one to the local count, and the new value is handed to the hashtag store
  // for the same hashtag. The backend isn't incremented here; if it were, one heart would count
  // once per client.
  ++user->worldData->Heart;
  if (HashtagDB* hashtags = Hashtags()) hashtags->SetCurWorldHeart(user->worldData->Hashtag, user->worldData->Heart);
}

void WorldManager::AskGoBack() {
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("word_go_back"),
                          LanguageManager::TranslateLanguage("popup_quit_customizing_title"),
                          [this](CallbackResult result) {
                            // Both answers close the question, and YES runs the whole leaving
                            // sequence before that.
                            if (result == CallbackResult::YES) OnClickedLeaveWorld();
                            PopUpManager::ClosePopUp(PopUpType::YES_OR_NO);
                          });
}

}  // namespace brisora
