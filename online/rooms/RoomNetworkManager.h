#pragma once
// The only component that talks to the room service about connections and rooms: connects in a
// region chosen by the UI language, joins the default lobby, joins or creates the world room of a
// hashtag by name, leaves it and recovers from disconnects. It owns the world room name
// "<hashtag>:<n>:<language code>:19" (":Test" appended in test mode); a friend's room is joined
// only when its name has that form.
// One instance, kept across scenes; a later copy destroys its own object.

#include <memory>
#include <string>
#include <string_view>

#include "records/online/RoomType.h"
#include "records/online/WorldData.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/rooms/RoomBehaviour.h"

namespace brisora {

class RoomPlayerManager;
class RoomFriendManager;

class RoomNetworkManager : public platform::rooms::RoomBehaviour<RoomNetworkManager> {
 public:
  using DisconnectCause = platform::rooms::DisconnectCause;

  static constexpr int WORLD_MAX_PLAYER_COUNT = 15;
  static constexpr const char* WORLD_IDX = "BRISORA_WORLD_IDX";
  static constexpr const char* kAppVersion = "19";

  // The instance; created under a kept root object when none exists yet.
  static RoomNetworkManager& Instance();
  // Creates the manager and its companions on a new child of `parent` (a kept root when null).
  static RoomNetworkManager* Create(platform::GameObject* parent);
  // The region of a language code ("" when it has none).
  static std::string RegionOf(std::string_view languageCode);

  platform::rooms::RoomOptions worldRoomOps;
  bool isTestMode = false;
  std::string fixedRegion;
  RoomType roomType = RoomType::NONE;
  int roomIdx = 0;
  platform::Weak<RoomPlayerManager> playerMgr;
  platform::Weak<RoomFriendManager> friendMgr;
  bool inLobby = false;
  bool inRoom = false;
  bool connected = false;
  std::string hashtag;
  bool tryToQuickJoin = false;
  bool tryToJoin = false;  // a join by code or to a friend is running
  int roomCode = 0;
  platform::rooms::PropertyTable hash;
  int failCount = 0;
  std::string tryToHashtagFriend;
  bool processingDisconnect = false;
  bool reconnectFailed = false;  // the reconnect of the disconnect routine could not connect
  std::string playerUserId;
  // The current world and the world before the last room change: the player state's records
  // (private ones while no player state exists). The current world is a shared record, the hashtag
  // store's listed one where it lists the world; the previous one is a copy.
  WorldData& World();
  WorldData& PreWorld();
  // The shared record `world` names: the current one, a listed one, or a new one like it.
  std::shared_ptr<WorldData> RecordOf(const WorldData& world);
  // Another player left the current room (its "UserId" property).
  platform::Event<const std::string&> playerLeft;

  void SetPlayerUserId(std::string uId);
  void ChangeLanguage();
  void JoinMasterServer();
  void ConnectedToMaster();
  bool CheckConnectRoomNetwork() const { return connected && inLobby; }
  // A join makes `wData` the current world; the forms taking a plain record join RecordOf(wData).
  void JoinQuickHashtagRoom(std::shared_ptr<WorldData> wData, bool fromLobby);
  void JoinQuickHashtagRoom(const WorldData& wData, bool fromLobby);
  void JoinCodeHashtagRoom(std::shared_ptr<WorldData> wData, const std::string& code);
  void JoinCodeHashtagRoom(const WorldData& wData, const std::string& code);
  // Joins a friend's room, refused (with a toast) unless `roomName` is a world room name.
  void JoinFriendRoom(const std::string& roomName);
  // "<configured hashtag>:<number>:<language code>:19", ":Test" appended in test mode.
  bool IsWorldRoomName(std::string_view name) const;
  // The OX quiz room `name`, joined or created like a world room; it opens the "OXQuiz" scene.
  void JoinOXQuizRoom(const std::string& name);
  void JoinHashTag();
  void LeaveRoom();
  int GetCurRoomPlayerCount() const;
  int GetCurrentRoomMaxCount() const;
  double GetNetworkTime() const;
  // The name of room `n` of `tag` in the current UI language.
  std::string RoomName(const std::string& tag, int n) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void OnConnected() override;
  void OnConnectedToMaster() override { connected = true; }
  void OnJoinedLobby() override { inLobby = true; }
  void OnLeftLobby() override { inLobby = false; }
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(int code, const std::string& message) override { JoinFailed(code, message); }
  void OnCreateRoomFailed(int code, const std::string& message) override { JoinFailed(code, message); }
  void OnLeftRoom() override { inRoom = false; }
  void OnPlayerLeftRoom(const platform::rooms::Player& player) override;
  void OnDisconnected(DisconnectCause cause) override;

 private:
  std::shared_ptr<WorldData> ownWorld_ = std::make_shared<WorldData>();
  WorldData ownPreWorld_;
  std::shared_ptr<WorldData>& WorldSlot();
  void SetWorld(std::shared_ptr<WorldData> world);
  bool CanStartJoin(const std::string& tag) const { return !tryToQuickJoin && !tryToJoin && !tag.empty(); }
  void LoginRoomNetwork();
  void EnsureConnected();
  void AskLeaveForJoin();
  void JoinFailed(int code, const std::string& message);
  // False when a warning is up already (then none is shown).
  bool ShowNoNetworkPopup();
  void EndInLobby();
  void EndJoin();
  void StopJoin();
  bool InWorldOrLoading() const;
  void Load(const char* scene);
  void SetWorldServerIdx(const std::string& name);
  void StoreHashtagIdx(const std::string& name);
  platform::Routine QuickJoin(std::shared_ptr<WorldData> wData, bool fromLobby);
  platform::Routine CodeJoin(std::shared_ptr<WorldData> wData, int code);
  platform::Routine FriendJoin(std::string roomName);
  platform::Routine OXQuizJoin(std::string name);
  platform::Routine ReachLobby();
  platform::Routine LeaveRoutine();
  platform::Routine DisconnectRoutine();

  bool isInstance_ = false;
  platform::Subscription languageSub_;
  platform::RoutineHandle joinRoutine_;
};

}  // namespace brisora
