/*
 * Runs a world scene from its start to the player's leaving by calling, part by part in the order
 * added, whichever hooks are set. Awake finds the managers and subscribes to room events, Start
 * splits the room name and then starts the parts, and later arrivals and departures run their own
 * hooks followed by an update. Leaving runs the parts' hooks before the room is left, and reports
 * to the outer services last.
 */
#include "world/base/WorldManager.h"

#include <sstream>

#include "app/base/LanguageManager.h"
#include "app/popup/BackKey.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundCue.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/stores/CommonDB.h"
#include "online/stores/HashtagDB.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/data/Settings.h"
#include "platform/rooms/NetworkView.h"
#include "util/GachaFunction.h"
#include "world/base/CameraManager.h"
#include "world/base/WorldLeaveReports.h"
#include "world/character/CharacterManager.h"

namespace brisora {

namespace {

constexpr size_t kCodeWidth = 4;

// Null while the backend, its database manager or the hashtag store is absent, so callers have to
// check.
HashtagDB* Hashtags() {
  BackendManager* b = BackendManager::Instance();
  return b && b->databaseMgr ? b->databaseMgr->hashtagDB.get() : nullptr;
}

// Empty without a user; LeavePlayer ignores an empty id.
std::string OwnUserId() {
  const User* user = User::Instance();
  return user ? user->userData.userId : std::string{};
}

template <class T>
void FindChild(platform::GameObject* root, platform::Weak<T>& field) {
  field = root->GetComponentInChildren<T>(true);
}

}  // namespace

WorldManager* WorldManager::Instance() { return platform::App::Current().services().Singleton<WorldManager>(); }

// "tag:7:en:19" gives "tag", "0007", "en", "19". A code of four or more characters stays as it is,
// and an empty room name gives an empty list, so readers check the size before indexing.
std::vector<std::string> WorldManager::SplitWorldInfo(const std::string& roomName) {
  std::vector<std::string> parts;
  std::stringstream in(roomName);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  if (parts.size() > 1 && parts[1].size() < kCodeWidth) parts[1].insert(0, kCodeWidth - parts[1].size(), '0');
  return parts;
}

void WorldManager::Awake() {
  platform::App::Current().services().ClaimSingleton(this);
  // The managers have to be found before ListenToRoom, which subscribes through these pointers and
  // silently skips a null one.
  FindManagers();
  ListenToRoom();
  // The world takes the back key from the quit question while it is up.
  BackKey::Of(app()).Claim(
      this, [this] { AskGoBack(); }, BackKey::Repeat::WhileHeld);
}

void WorldManager::OnDestroy() { platform::App::Current().services().ReleaseSingleton(this); }

void WorldManager::FindManagers() {
  platform::GameObject* root = gameObject();
  FindChild(root, characterMgr);
  FindChild(root, cameraMgr);
  roomNetworkView = root->GetComponent<platform::rooms::NetworkView>();
}

// The room's heart call, the joins the avatar registry reports and the departures the room layer
// reports; each handler dies with this root.
void WorldManager::ListenToRoom() {
  if (platform::rooms::NetworkView* view = roomNetworkView.get())
    view->On<>(this, kComponent, "RPCAddHeart", [this](const platform::rooms::RemoteCall&) { OnRoomHeart(); });
  if (CharacterManager* characters = characterMgr.get())
    characters->OnJoinPlayer.Add(this, [this](const std::string& uId) { JoinPlayer(uId); });
  RoomNetworkManager::Instance().playerLeft.Add(this, [this](const std::string& uId) { LeavePlayer(uId); });
}

void WorldManager::Start() {
  if (User* user = User::Instance()) user->curScene = Scene::WORLD;
  SoundCue::Play(SoundName::InGameBGM, SoundType::BGM);
  CountEntry();
  const User* user = User::Instance();
  worldInfo = SplitWorldInfo(user ? user->worldServerIdx : std::string{});
  InitWorldMgr();
}

// Counts world entries until the reviewed setting is nonzero; a missing setting reads as 0, so the
// first entry stores 1.
void WorldManager::CountEntry() {
  auto& settings = platform::data::Settings::Instance();
  if (settings.GetInt(kSettingReviewed, 0) != 0) return;
  settings.SetInt(kSettingReviewCount, settings.GetInt(kSettingReviewCount, 0) + 1);
  settings.Save();
}

void WorldManager::InitWorldMgr() {
  StartManagers();
  AfterManagers();
}

// A part added after this loop has run misses this start.
void WorldManager::StartManagers() {
  for (const WorldPart& p : parts_)
    if (p.start) p.start();
}

// The parts get one update after all of them have started, so an update hook may rely on the other
// managers being started.
void WorldManager::AfterManagers() {
  UpdateWorld();
  BackendManager* backend = BackendManager::Instance();
  if (backend && backend->databaseMgr && backend->databaseMgr->commonDB) backend->databaseMgr->commonDB->CheckUpdate();
  auto& settings = platform::data::Settings::Instance();
  if (settings.GetInt(kSettingTutorialFirst, 0) == 0) {
    // The flag is saved before the hooks run, so a first visit that is cut short is not repeated.
    settings.SetInt(kSettingTutorialFirst, 1);
    settings.Save();
    for (const WorldPart& p : parts_)
      if (p.firstVisit) p.firstVisit();
  }
  playTime_ = StartCoroutine(PlayTime());
}

// Stamps once at the start and again after each wait. The ad flag turns true only after the first
// wait, so leaving within the first 115 seconds asks for no ad.
platform::Routine WorldManager::PlayTime() {
  leavePlayAd = false;
  const platform::WaitForSeconds wait(kPlayTimeSeconds);
  while (true) {
    if (TimeManager* time = TimeManager::Instance()) {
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
  // An empty room name means there is no room to show, so the parts are not updated.
  if (!user || user->worldServerIdx.empty()) return;
  for (const WorldPart& p : parts_)
    if (p.update) p.update();
}

// Every join hook runs before the update, so the update hooks already see the newcomer in all
// parts.
void WorldManager::JoinPlayer(const std::string& _uId) {
  for (const WorldPart& p : parts_)
    if (p.join) p.join(_uId);
  UpdateWorld();
}

void WorldManager::SyncPlayer(const std::string& _uId) {
  if (auto* m = characterMgr.get()) m->SyncPlayer(_uId);
}

void WorldManager::LeavePlayer(const std::string& _uId) {
  if (_uId.empty()) return;
  for (const WorldPart& p : parts_)
    if (p.leave) p.leave(_uId);
  UpdateWorld();
}

void WorldManager::LeaveWorld(const std::string& _uId) {
  if (const auto& report = WorldLeaveReports::Current().sceneToLobby) report();
  for (const WorldPart& p : parts_)
    if (p.leaveWorld) p.leaveWorld(_uId);
}

// The id is read once, up front, and both rounds of hooks use it: leaveWorld for the own player's
// exit, then leave as for any departing player. LeaveRoom follows, so the hooks run before the
// room is asked to let go.
void WorldManager::OnClickedLeaveWorld() {
  SoundCue::Play(SoundName::Click, SoundType::EFFECT);
  const std::string own = OwnUserId();
  LeaveWorld(own);
  LeavePlayer(own);
  RoomNetworkManager::Instance().LeaveRoom();
  const WorldLeaveReports& reports = WorldLeaveReports::Current();
  if (leavePlayAd && reports.playLeaveAd) reports.playLeaveAd();
  // The views may point into temporary strings that die with this call, so a receiver that keeps
  // the names has to copy them. Missing parts are reported as empty.
  if (reports.worldEnd)
    reports.worldEnd(worldInfo.empty() ? "" : worldInfo[0], worldInfo.size() > 1 ? worldInfo[1] : "");
}

void WorldManager::AddHeart() {
  platform::rooms::NetworkView* view = roomNetworkView.get();
  // A call that cannot be sent ends here, before the backend is touched. The giver's own shown
  // count rises in OnRoomHeart, because All includes the sender; adding one here too would count
  // it twice.
  if (!view || !view->RPC(kComponent, "RPCAddHeart", platform::rooms::RpcTarget::All)) return;
  const User* user = User::Instance();
  HashtagDB* hashtags = Hashtags();
  if (!user || !hashtags) return;
  // The giver alone counts the heart in the backend, by one atomic increment: rooms of one hashtag
  // never overwrite each other's hearts. The backend's total then corrects the shown count.
  const std::shared_ptr<WorldData> world = user->worldData;
  // The captured pointer keeps this world's record alive until the answer comes, and ties the
  // total to that record even if the user has another one by then.
  hashtags->AddHeart(*world, [world](int total) { world->Heart = total; });
}

void WorldManager::OnRoomHeart() {
  User* user = User::Instance();
  if (!user) return;
  // A shown 10 becomes 11 on each client; if the backend then answers 13, the giver's record is
  // set to 13.
  ++user->worldData->Heart;
  if (HashtagDB* hashtags = Hashtags()) hashtags->SetCurWorldHeart(user->worldData->Hashtag, user->worldData->Heart);
}

// Either answer closes the question; YES leaves the world first.
void WorldManager::AskGoBack() {
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("word_go_back"),
                          LanguageManager::TranslateLanguage("popup_quit_customizing_title"),
                          [this](CallbackResult result) {
                            if (result == CallbackResult::YES) OnClickedLeaveWorld();
                            PopUpManager::ClosePopUp(PopUpType::YES_OR_NO);
                          });
}

}  // namespace brisora
