/*
 * Moves the player between world rooms and quiz rooms with coroutines that wait on three flags,
 * connected, inRoom and inLobby, which the service callbacks flip. A join gets a connection,
 * leaves the current room, enters the lobby and then sends a join-or-create request. The answer
 * arrives in OnJoinedRoom or JoinFailed, which branch on roomType, so that field must be set
 * before the request goes out. tryToQuickJoin and tryToJoin hold off further joins until EndJoin
 * clears them. The previous world is remembered as the place to return to when a code or friend
 * join fails.
 */
#include "online/rooms/RoomNetworkManager.h"

#include <algorithm>
#include <charconv>

#include "app/base/LanguageManager.h"
#include "app/base/LanguageType.h"
#include "app/popup/PopUpManager.h"
#include "records/online/OnlineSounds.h"
#include "online/rooms/RoomFriendManager.h"
#include "online/rooms/RoomPlayerManager.h"
#include "online/player/User.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/HashtagDB.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {

// Field `index` (from 0) of a ":"-joined name, or "".
std::string Field(std::string_view name, int index) {
  // Each pass cuts one field and its colon: for "cat:3:korean:19" and index 2 the view shrinks to
  // "3:korean:19", then to "korean:19", and the part before the next colon, "korean", is returned.
  for (int i = 0; i < index; ++i) {
    const size_t colon = name.find(':');
    if (colon == std::string_view::npos) return {};
    name.remove_prefix(colon + 1);
  }
  return std::string(name.substr(0, name.find(':')));
}

HashtagDB* Hashtags() {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  return db ? db->hashtagDB.get() : nullptr;
}

// Whether `text` is a room number: decimal digits only, fitting an int.
bool IsRoomNumber(std::string_view text) {
  // from_chars accepts a leading minus, hence the separate test for it. The end check turns away
  // "12a", and a number too large for an int sets ec. The empty test comes first because front()
  // needs at least one character.
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && text.front() != '-' && ec == std::errc() && end == text.data() + text.size();
}

// The two Chinese variants share the single code "chinese", so their own column names are skipped
// in the loop and not accepted.
bool IsLanguageCode(std::string_view code) {
  if (code == "chinese") return true;
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto type = static_cast<LanguageType>(i);
    if (type != LanguageType::chinese_traditional && type != LanguageType::chinese_simplified &&
        LanguageColumnName(type) == code)
      return true;
  }
  return false;
}

// The whole text has to parse: "12" gives 12, while "", "12x" and a number beyond the int range
// give 0.
int DecimalOr0(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return (ec == std::errc() && end == text.data() + text.size()) ? value : 0;
}

}  // namespace

RoomNetworkManager& RoomNetworkManager::Instance() {
  platform::App& app = platform::App::Current();
  if (auto* mgr = app.services().Singleton<RoomNetworkManager>()) return *mgr;
  return *Create(nullptr);
}

RoomNetworkManager* RoomNetworkManager::Create(platform::GameObject* parent) {
  platform::App& app = platform::App::Current();
  platform::GameObject* go = app.CreateGameObject("RoomNetworkManager", parent);
  // Only a root object is marked to outlive scene loads; under a parent the object gets no such
  // mark.
  if (!parent) app.DontDestroyOnLoad(go);
  auto* players = go->AddComponent<RoomPlayerManager>();
  auto* friends = go->AddComponent<RoomFriendManager>();
  auto* mgr = go->AddComponent<RoomNetworkManager>();
  mgr->playerMgr = players;
  mgr->friendMgr = friends;
  // The registered singleton is returned instead of mgr, because Awake destroys the new object
  // when another instance already holds the claim.
  return app.services().Singleton<RoomNetworkManager>();
}

std::string RoomNetworkManager::RegionOf(std::string_view code) {
  if (code == "korean") return "kr";
  if (code == "japanese") return "jp";
  if (code == "russian") return "ru";
  if (code == "vietnamese" || code == "indonesian") return "asia";
  return {};
}

// With a Korean UI, tag "cat" and n 2 give "cat:2:korean:19". Since language and version are part
// of the name, players who differ in either end up in different rooms.
std::string RoomNetworkManager::RoomName(const std::string& tag, int n) const {
  std::string name = tag + ":" + std::to_string(n) + ":" + LanguageManager::GetLanguageCode() + ":" + kAppVersion;
  if (isTestMode) name += ":Test";
  return name;
}

// ---- life --------------------------------------------------------------------------------------

std::shared_ptr<WorldData>& RoomNetworkManager::WorldSlot() {
  // A reference to the slot itself is returned, so SetWorld can swap the shared pointer in place.
  // An empty slot is filled first, which lets World() dereference it without a check.
  User* user = User::Instance();
  std::shared_ptr<WorldData>& slot = user ? user->worldData : ownWorld_;
  if (!slot) slot = std::make_shared<WorldData>();
  return slot;
}

WorldData& RoomNetworkManager::World() { return *WorldSlot(); }

void RoomNetworkManager::SetWorld(std::shared_ptr<WorldData> world) { WorldSlot() = std::move(world); }

std::shared_ptr<WorldData> RoomNetworkManager::RecordOf(const WorldData& world) {
  // The test compares addresses, not contents: only the current record itself yields the current
  // shared pointer, as when DisconnectRoutine passes World() back in. An equal copy goes through
  // the store, or becomes a new record when there is no store.
  if (&world == &World()) return WorldSlot();
  HashtagDB* store = Hashtags();
  return store ? store->WorldOf(world) : std::make_shared<WorldData>(world);
}

WorldData& RoomNetworkManager::PreWorld() {
  User* user = User::Instance();
  return user ? user->preWorldData : ownPreWorld_;
}

void RoomNetworkManager::Awake() {
  // When the claim fails, isInstance_ stays false, which keeps Start from subscribing and
  // OnDestroy from releasing a claim held by the other instance.
  isInstance_ = app().services().ClaimSingleton(this);
  if (!isInstance_) {
    app().Destroy(gameObject());
    return;
  }
  // Hashtag rooms and quiz rooms are both requested with these options, so the limit of 15 players
  // applies to either kind.
  worldRoomOps.publishUserId = true;
  worldRoomOps.isVisible = true;
  worldRoomOps.isOpen = true;
  worldRoomOps.maxPlayers = WORLD_MAX_PLAYER_COUNT;
  worldRoomOps.broadcastPropsChangeToAll = true;
  // Test mode is on if either this component or the player state asks for it. It has to be settled
  // before a join, since RoomName and IsWorldRoomName depend on it.
  if (User* user = User::Instance()) isTestMode = isTestMode || user->isTestMode;
  LoginRoomNetwork();
}

void RoomNetworkManager::Start() {
  if (!isInstance_) return;
  languageSub_ = LanguageManager::changedLanguageCallback().Subscribe(this, [this] { ChangeLanguage(); });
}

void RoomNetworkManager::OnDestroy() {
  languageSub_.Reset();
  if (isInstance_) app().services().ReleaseSingleton(this);
}

void RoomNetworkManager::LoginRoomNetwork() {
  auto& s = rooms().settings();
  User* user = User::Instance();
  s.userId = user ? user->userData.userId : std::string();
  s.sendRate = 20;
  s.serializationRate = 5;
  s.appVersion = kAppVersion;
}

// ---- connection --------------------------------------------------------------------------------

void RoomNetworkManager::SetPlayerUserId(std::string uId) {
  playerUserId = std::move(uId);
  User* user = User::Instance();
  rooms().SetNickName(user ? user->userData.userId : playerUserId);
  // Other clients read this property in OnPlayerLeftRoom to tell who has left.
  if (playerMgr) playerMgr->SetPlayerProperty("UserId", playerUserId);
  // The id must be in the settings before ConnectedToMaster, which may connect with them straight
  // away.
  rooms().settings().userId = playerUserId;
  ConnectedToMaster();
}

void RoomNetworkManager::ConnectedToMaster() {
  // An existing connection starts no new connect, so the flag the joins wait for is set here;
  // otherwise OnConnectedToMaster sets it later.
  if (rooms().IsConnected()) connected = true;
  else JoinMasterServer();
}

void RoomNetworkManager::JoinMasterServer() {
  fixedRegion = RegionOf(LanguageManager::GetLanguageCode());
  if (!fixedRegion.empty()) rooms().settings().fixedRegion = fixedRegion;
  rooms().ConnectUsingSettings();
}

void RoomNetworkManager::ChangeLanguage() {
  // The region is picked from the language at connect time, so a language change needs a fresh
  // connection.
  if (rooms().IsConnected()) rooms().Disconnect();
  JoinMasterServer();
}

// A join starts on the master server: connect when the service is not connected.
void RoomNetworkManager::EnsureConnected() {
  // A connection that is up but not yet ready leaves the flag as it is; if it is false, the join
  // waits until OnConnectedToMaster sets it.
  if (rooms().IsConnected()) {
    if (rooms().IsConnectedAndReady()) connected = true;
    return;
  }
  connected = false;
  ConnectedToMaster();
}

// ---- joins -------------------------------------------------------------------------------------

void RoomNetworkManager::JoinQuickHashtagRoom(std::shared_ptr<WorldData> wData, bool fromLobby) {
  if (!wData || !CanStartJoin(wData->Hashtag)) return;
  // Set before the coroutine starts, so a second request is refused from this moment on. The
  // handle is kept for StopJoin.
  tryToQuickJoin = true;
  joinRoutine_ = StartCoroutine(QuickJoin(std::move(wData), fromLobby));
}

void RoomNetworkManager::JoinQuickHashtagRoom(const WorldData& wData, bool fromLobby) {
  // Tested here as well as in the overload, so a refused request does not look up or create a
  // record.
  if (CanStartJoin(wData.Hashtag)) JoinQuickHashtagRoom(RecordOf(wData), fromLobby);
}

void RoomNetworkManager::JoinCodeHashtagRoom(std::shared_ptr<WorldData> wData, const std::string& code) {
  if (!wData || !CanStartJoin(wData->Hashtag)) return;
  tryToJoin = true;
  // A code that is not a whole number becomes 0, and the join then aims at room 0.
  joinRoutine_ = StartCoroutine(CodeJoin(std::move(wData), DecimalOr0(code)));
}

void RoomNetworkManager::JoinCodeHashtagRoom(const WorldData& wData, const std::string& code) {
  if (CanStartJoin(wData.Hashtag)) JoinCodeHashtagRoom(RecordOf(wData), code);
}

bool RoomNetworkManager::IsWorldRoomName(std::string_view name) const {
  HashtagDB* store = Hashtags();
  const std::string tag = Field(name, 0);
  if (!store || std::find(store->hashtags.begin(), store->hashtags.end(), tag) == store->hashtags.end()) return false;
  std::string_view rest = name.substr(tag.size());
  // A test client demands the ":Test" ending. A normal client refuses such a name, because it then
  // does not end in ":19".
  const std::string suffix = std::string(":") + kAppVersion + (isTestMode ? ":Test" : "");
  if (!rest.ends_with(suffix)) return false;
  rest = rest.substr(0, rest.size() - suffix.size());  // ":<number>:<language>"
  // For "cat:3:korean:19" the rest is now ":3:korean". Its leading colon makes field 0 empty, so
  // the number is field 1 and the language field 2. Exactly two colons means that no extra field
  // can slip in between.
  if (std::count(rest.begin(), rest.end(), ':') != 2) return false;
  return IsRoomNumber(Field(rest, 1)) && IsLanguageCode(Field(rest, 2));
}

void RoomNetworkManager::JoinFriendRoom(const std::string& roomName) {
  // The later request creates a room that does not exist, under whatever name it is given, so the
  // form is checked before anything else happens.
  if (!IsWorldRoomName(roomName)) {
    platform::Log::Warning("friend room refused: not a world room name");
    PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("popup_failed_join_room"));
    return;
  }
  if (!CanStartJoin(Field(roomName, 0))) return;
  tryToJoin = true;
  joinRoutine_ = StartCoroutine(FriendJoin(roomName));
}

void RoomNetworkManager::JoinOXQuizRoom(const std::string& name) {
  if (!CanStartJoin(name)) return;
  tryToJoin = true;
  joinRoutine_ = StartCoroutine(OXQuizJoin(name));
}

// Asks to leave the current room, if any, so that the join can follow on the master server.
void RoomNetworkManager::AskLeaveForJoin() {
  if (rooms().InRoom()) {
    // Leaving drops back to the master server, so connected is cleared until OnConnectedToMaster
    // reports again. inRoom is forced to true so that the caller's wait lasts until OnLeftRoom.
    connected = false;
    inLobby = false;
    inRoom = true;
    rooms().LeaveRoom();
  } else {
    // Clears a leftover flag, so the caller's wait for the room to be left ends at once.
    inRoom = false;
  }
}

platform::Routine RoomNetworkManager::ReachLobby() {
  Load("SwitchScene");
  co_await platform::WaitUntil([this] { return connected; });
  // Cleared before the request, so the wait below ends on a new OnJoinedLobby report and not on an
  // old one.
  inLobby = false;
  rooms().JoinLobby();
  co_await platform::WaitUntil([this] { return inLobby; });
}

platform::Routine RoomNetworkManager::QuickJoin(std::shared_ptr<WorldData> wData, bool fromLobby) {
  EnsureConnected();
  co_await platform::WaitUntil([this] { return connected; });
  roomIdx = 0;
  roomType = RoomType::HASHTAG_QUICK;
  hashtag = wData->Hashtag;
  // The previous world must be recorded before SetWorld replaces the current one. Coming from the
  // lobby it is emptied, so there is no earlier room to return to.
  if (fromLobby) PreWorld().CopyRoomFields(WorldData{});
  else PreWorld().CopyRoomFields(World());
  SetWorld(std::move(wData));
  World().Code = 0;
  AskLeaveForJoin();
  co_await platform::WaitUntil([this] { return !inRoom; });
  co_await ReachLobby();
  JoinHashTag();
}

platform::Routine RoomNetworkManager::CodeJoin(std::shared_ptr<WorldData> wData, int code) {
  EnsureConnected();
  co_await platform::WaitUntil([this] { return connected; });
  roomType = RoomType::HASHTAG_CODE;
  hashtag = wData->Hashtag;
  roomCode = code;
  // Outside a room the previous world is left alone; DisconnectRoutine relies on this, having
  // filled it before starting its rejoin.
  if (rooms().InRoom()) PreWorld().CopyRoomFields(World());
  SetWorld(std::move(wData));  // the record of the world actually joined
  AskLeaveForJoin();
  co_await platform::WaitUntil([this] { return !inRoom; });
  co_await ReachLobby();
  JoinHashTag();
}

platform::Routine RoomNetworkManager::FriendJoin(std::string roomName) {
  EnsureConnected();
  co_await platform::WaitUntil([this] { return connected; });
  PreWorld().CopyRoomFields(World());
  roomType = RoomType::HASHTAG_FRIEND;
  tryToHashtagFriend = roomName;
  // "cat:3:korean:19" yields hashtag "cat" and country "korean". The number 3 is read later, in
  // JoinHashTag, once the target is the current world.
  WorldData target;
  target.Hashtag = Field(roomName, 0);
  target.Country = Field(roomName, 2);
  SetWorld(RecordOf(target));  // the friend's world with its hearts
  AskLeaveForJoin();
  co_await platform::WaitUntil([this] { return !inRoom; });
  co_await ReachLobby();
  JoinHashTag();
}

platform::Routine RoomNetworkManager::OXQuizJoin(std::string name) {
  EnsureConnected();
  co_await platform::WaitUntil([this] { return connected; });
  roomType = RoomType::OX_QUIZ;
  AskLeaveForJoin();
  co_await platform::WaitUntil([this] { return !inRoom; });
  co_await ReachLobby();
  if (playerMgr) playerMgr->SaveWorldCharInfo();  // the others dress and name the avatar from it
  // The quiz name is used as given and the current world record is not touched, so JoinHashTag is
  // bypassed.
  SetWorldServerIdx(name);
  rooms().JoinOrCreateRoom(name, worldRoomOps);
}

void RoomNetworkManager::JoinHashTag() {
  roomIdx = 0;
  // The count starts afresh with each hashtag join, which leaves room for one return attempt to
  // the previous world before giving up.
  failCount = 0;
  if (playerMgr) playerMgr->SaveWorldCharInfo();
  std::string name;
  switch (roomType) {
    case RoomType::HASHTAG_FRIEND:
      World().Code = DecimalOr0(Field(tryToHashtagFriend, 1));
      name = tryToHashtagFriend;
      break;
    case RoomType::HASHTAG_CODE:
      name = RoomName(hashtag, roomCode);
      World().Code = roomCode;
      break;
    default:
      name = RoomName(hashtag, roomIdx);
      World().Code = roomIdx;
      break;
  }
  // Stored before the request, so a connection lost during the join still finds a name here and
  // DisconnectRoutine tries a rejoin.
  SetWorldServerIdx(name);
  rooms().JoinOrCreateRoom(name, worldRoomOps);
}

void RoomNetworkManager::OnJoinedRoom() {
  const std::string& name = rooms().CurrentRoom()->name();
  platform::Log::Info("joined world room " + name);
  SetWorldServerIdx(name);
  inRoom = true;
  EndJoin();
  const char* scene = roomType == RoomType::OX_QUIZ ? "OXQuiz" : "World";
  // The quiz room is not saved to the player's data; world rooms are, until LeaveRoutine stores an
  // empty name.
  if (roomType != RoomType::OX_QUIZ) StoreHashtagIdx(name);
  if (app().scenes().Has(scene)) rooms().LoadLevel(scene);
}

void RoomNetworkManager::JoinFailed(int code, const std::string& message) {
  platform::Log::Info("world room join failed (" + std::to_string(code) + "): " + message);
  if (roomType == RoomType::OX_QUIZ) {  // a quiz under way is closed: back to the lobby
    EndJoin();
    PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("popup_failed_join_room"));
    SetWorldServerIdx("");
    roomType = RoomType::NONE;
    Load("Lobby");
    return;
  }
  std::string next;
  if (roomType == RoomType::HASHTAG_QUICK) {
    // A quick join moves on to the next number: when "cat:0:korean:19" refuses, "cat:1:korean:19"
    // is tried, and the world's code follows along.
    ++roomIdx;
    next = RoomName(World().Hashtag, roomIdx);
    World().Code = roomIdx;
  } else if (roomType == RoomType::HASHTAG_CODE || roomType == RoomType::HASHTAG_FRIEND) {
    // The first failure makes this 1 and the previous world's room is requested. roomType is
    // unchanged, so if that fails too the same branch raises it to 2 and the player goes to the
    // lobby.
    ++failCount;
    PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("popup_failed_join_room"));
    if (PreWorld().Hashtag.empty()) failCount = 2;  // no room to go back to
    next = RoomName(PreWorld().Hashtag, PreWorld().Code);
    SetWorld(RecordOf(PreWorld()));  // back to the previous world's record, not over the target's
    // The record found may carry another room number, so it is set to the one used in the name
    // above.
    World().Code = PreWorld().Code;
  } else {
    return;  // no world join under way
  }
  if (failCount > 1) {
    EndJoin();
    LeaveRoom();
    return;
  }
  SetWorldServerIdx(next);
  rooms().JoinOrCreateRoom(next, worldRoomOps);
}

// ---- leaving -----------------------------------------------------------------------------------

void RoomNetworkManager::LeaveRoom() { StartCoroutine(LeaveRoutine()); }

platform::Routine RoomNetworkManager::LeaveRoutine() {
  // False when there is no room or the request is not accepted; inRoom then becomes false and the
  // wait below passes at once.
  const bool asked = rooms().InRoom() && rooms().LeaveRoom();
  // While this value stands, a late join failure falls into the last branch of JoinFailed and
  // starts no new request.
  roomType = RoomType::LOBBY;
  inLobby = false;
  if (asked) connected = false;  // the left-room report brings the master server back
  inRoom = asked;
  // An empty name also tells DisconnectRoutine to go to the lobby instead of rejoining, should the
  // connection drop while leaving.
  SetWorldServerIdx("");
  StoreHashtagIdx("");
  co_await platform::WaitUntil([this] { return !inRoom; });
  Load("Lobby");
  roomType = RoomType::NONE;
}

void RoomNetworkManager::OnPlayerLeftRoom(const platform::rooms::Player& player) {
  if (!rooms().InRoom()) return;
  playerLeft.Invoke(player.customProperties().Get("UserId").AsText());
}

// ---- disconnects -------------------------------------------------------------------------------

void RoomNetworkManager::OnConnected() {
  if (PopUpManager::CheckActivePopUp(PopUpType::NON_NETWORK_WORNING)) PopUpManager::ClosePopUp(PopUpType::NON_NETWORK_WORNING);
}

void RoomNetworkManager::OnDisconnected(DisconnectCause cause) {
  platform::Log::Info(std::string("room service disconnected: ") + platform::rooms::ToString(cause));
  // A recovery is already waiting in DisconnectRoutine. Setting the flag ends its wait, and a
  // second routine is not started.
  if (processingDisconnect) {
    reconnectFailed = true;  // the reconnect attempt itself was lost
    return;
  }
  processingDisconnect = true;
  reconnectFailed = false;
  const bool noNetwork = !platform::device::Device::Of(app()).internetReachable() ||
                         cause == DisconnectCause::ExceptionOnConnect;
  if (noNetwork) {
    // Without a network no reconnect is tried. The guard is released so that a later disconnect is
    // handled again, and the running join is stopped because the flags it waits for may not come.
    ShowNoNetworkPopup();
    processingDisconnect = false;
    StopJoin();
    return;
  }
  StartCoroutine(DisconnectRoutine());
}

bool RoomNetworkManager::ShowNoNetworkPopup() {
  // The result matters to EndInLobby: on false no confirm button of this popup will lead to the
  // lobby, so it goes there itself.
  if (PopUpManager::CheckActivePopUp(PopUpType::WORNING)) return false;
  PopUpManager::ShowPopUp(PopUpType::WORNING, this, LanguageManager::TranslateLanguage("popup_nop_network_title"),
                          LanguageManager::TranslateLanguage("popup_nop_network_contents"), [this] {
                            SetWorldServerIdx("");
                            if (InWorldOrLoading()) Load("Lobby");
                            StopJoin();
                            roomType = RoomType::NONE;
                            OnlineSounds::Click();
                            PopUpManager::ClosePopUp(PopUpType::WORNING);
                          });
  return true;
}

platform::Routine RoomNetworkManager::DisconnectRoutine() {
  if (!rooms().IsConnected()) {
    // Cleared first, so the wait below needs a new connection or a failed attempt to end it.
    connected = false;
    ConnectedToMaster();
  }
  co_await platform::WaitUntil([this] { return connected || reconnectFailed; });
  if (reconnectFailed) {
    EndInLobby();
    co_return;
  }
  // In a room, inRoom stays set until OnLeftRoom arrives. Otherwise both flags are cleared here
  // and the wait passes at once.
  if (rooms().InRoom()) rooms().LeaveRoom();
  else inRoom = inLobby = false;
  co_await platform::WaitUntil([this] { return !inRoom; });
  User* user = User::Instance();
  if (roomType == RoomType::OX_QUIZ) SetWorldServerIdx("");  // a quiz is not rejoined
  if (!user || user->worldServerIdx.empty()) {
    if (InWorldOrLoading()) Load("Lobby");
  } else {
    // The world being rejoined is also made the previous one, so if the rejoin fails JoinFailed
    // asks for the same room once more before giving up.
    PreWorld().CopyRoomFields(World());
    roomCode = World().Code;
    // The flags have to be cleared as well, or CanStartJoin would refuse the rejoin on the next
    // line.
    StopJoin();  // the interrupted join is replaced by the rejoin
    JoinCodeHashtagRoom(World(), std::to_string(roomCode));
  }
  // tryToJoin is left alone, since a rejoin just started still holds it.
  tryToQuickJoin = false;
  processingDisconnect = false;
}

// A join ends when its room is joined, when it gives up, or when it is stopped; only then may
// another start.
void RoomNetworkManager::EndJoin() { tryToQuickJoin = tryToJoin = false; }

// Clearing the flags alone would let the old coroutine run on beside the next join.
void RoomNetworkManager::StopJoin() {
  joinRoutine_.Stop();
  EndJoin();
}

// The reconnect failed (the server is gone): forget the room and say so with the no-network popup,
// whose confirm leads to the lobby; while another warning is up, go to the lobby at once.
void RoomNetworkManager::EndInLobby() {
  StopJoin();
  inRoom = inLobby = connected = false;
  // DisconnectRoutine returns right after this call and skips its own reset, so the guard has to
  // be released here or later disconnects would only set reconnectFailed.
  processingDisconnect = false;
  reconnectFailed = false;
  if (ShowNoNetworkPopup()) return;
  SetWorldServerIdx("");
  roomType = RoomType::NONE;
  if (InWorldOrLoading()) Load("Lobby");
}

void RoomNetworkManager::OnApplicationPause(bool paused) {
  User* user = User::Instance();
  // Pausing in the world while the service is offline is handled like a timeout. If a recovery is
  // already running, OnDisconnected merely marks it as failed.
  if (paused && user && user->curScene == Scene::WORLD && !rooms().IsConnected())
    OnDisconnected(DisconnectCause::ClientTimeout);
}

// ---- helpers -----------------------------------------------------------------------------------

bool RoomNetworkManager::InWorldOrLoading() const {
  // Either source is enough: the scene noted in the player state, or the name of the active scene,
  // which also works without a player state.
  if (User* user = User::Instance(); user && (user->curScene == Scene::WORLD || user->curScene == Scene::SWITCH_SCENE))
    return true;
  platform::Scene* active = app().scenes().GetActiveScene();
  return active && (active->name() == "World" || active->name() == "SwitchScene");
}

void RoomNetworkManager::Load(const char* scene) {
  if (app().scenes().Has(scene)) app().scenes().LoadScene(scene);
  else platform::Log::Warning(std::string("no scene ") + scene);
}

void RoomNetworkManager::SetWorldServerIdx(const std::string& name) {
  // DisconnectRoutine reads this name to choose between a rejoin and the lobby; without a player
  // state nothing is kept.
  if (User* user = User::Instance()) user->worldServerIdx = name;
}

void RoomNetworkManager::StoreHashtagIdx(const std::string& name) {
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("hashtagIdx", name);
}

int RoomNetworkManager::GetCurRoomPlayerCount() const {
  // Outside a room there is no current room, and the count is 0.
  auto* room = rooms().CurrentRoom();
  return room ? room->playerCount() : 0;
}

int RoomNetworkManager::GetCurrentRoomMaxCount() const {
  auto* room = rooms().CurrentRoom();
  return room ? room->maxPlayers() : 0;
}

double RoomNetworkManager::GetNetworkTime() const { return rooms().ServerTime(); }

}  // namespace brisora
