#pragma once
// The room service of one App: connection, lobby, rooms, properties, remote calls, network-created
// objects, the shared clock and the friend finder. Operations are queued and sent sendRate times a
// second; the server's messages are taken and reported in the App's frame (Network phase), so every
// report and remote-call handler runs on the App's loop. A report target added with an owner hears
// nothing once the owner is gone.
//
//   auto& rooms = RoomClient::Instance();
//   rooms.settings().appVersion = "19";
//   rooms.ConnectUsingSettings();            // -> OnConnectedToMaster
//   rooms.JoinOrCreateRoom("world:0", opts); // -> OnJoinedRoom / OnJoinRoomFailed

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Subscription.h"
#include "platform/rooms/CallbackTargets.h"
#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomSettings.h"
#include "platform/rooms/RoomTypes.h"
#include "platform/rooms/ViewRegistry.h"

namespace platform {
class App;
class GameObject;
}  // namespace platform

namespace platform::cloud {
class SessionLink;
}

namespace platform::rooms {

class NetworkView;
class RoomLink;
class RoomServer;

class RoomClient : public Service {
 public:
  enum class State { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Leaving };

  RoomClient(App& app, std::shared_ptr<RoomLink> server);
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;
  ~RoomClient() override;

  // The current App's client; on first use it is attached to the process-wide server.
  static RoomClient& Instance();
  static RoomClient& Of(App& app);
  // Gives `app` a client of `server` (embedded or remote), replacing any it had.
  static RoomClient& Attach(App& app, std::shared_ptr<RoomLink> server);

  ClientSettings& settings() { return settings_; }
  int sendRate() const { return settings_.sendRate; }
  int serializationRate() const { return settings_.serializationRate; }

  // Connection.
  bool ConnectUsingSettings();
  void Disconnect();
  State state() const { return state_; }
  bool IsConnected() const { return state_ != State::Disconnected && state_ != State::Connecting; }
  // On the master server with no join or leave under way: rooms and lobby can be joined.
  bool IsConnectedAndReady() const { return state_ == State::ConnectedToMaster; }
  bool InLobby() const { return inLobby_ && state_ == State::ConnectedToMaster; }
  bool InRoom() const { return state_ == State::Joined; }
  const std::string& region() const { return region_; }

  // Identity. The user id is the settings' one until the server answers the connect with the
  // id it gave: the App's signed-in backend account, else one of its own.
  const std::string& NickName() const { return local_->nickName(); }
  void SetNickName(std::string nick);
  const std::string& UserId() const { return local_->userId(); }
  Player& LocalPlayer() { return *local_; }

  // Lobby and rooms. False when the client is not ready for the operation.
  bool JoinLobby();
  bool LeaveLobby();
  const std::vector<RoomInfo>& roomList() const { return roomList_; }
  bool JoinRoom(std::string_view name);
  bool CreateRoom(std::string_view name, const RoomOptions& options = {});
  bool JoinOrCreateRoom(std::string_view name, const RoomOptions& options = {});
  // The client goes back to the master server (OnLeftRoom, then OnConnectedToMaster).
  bool LeaveRoom();
  Room* CurrentRoom() const { return state_ == State::Joined ? room_.get() : nullptr; }
  bool IsMasterClient() const { return local_->IsMasterClient(); }
  Player* MasterClient() const;
  // Only the master can hand its role over.
  bool SetMasterClient(const Player& player);

  // Friend finder: OnFriendListUpdate brings one entry per user id asked for.
  bool FindFriends(const std::vector<std::string>& userIds);
  const std::vector<FriendInfo>& friendList() const { return friends_; }

  // Network-created objects. The prefab builder makes the object (its root gets a NetworkView when it
  // has none); the object is created here at once and on every other client of the room, for later
  // joiners too, until its owner destroys it or leaves.
  void RegisterPrefab(std::string name, ViewRegistry::PrefabBuilder builder);
  GameObject* Instantiate(std::string_view prefab, Vector3 position = {}, std::vector<Value> data = {});
  bool Destroy(GameObject* go);
  NetworkView* GetView(int viewId) const { return views_.Find(viewId); }
  ViewRegistry& views() { return views_; }

  // The server's clock in seconds, the same for every client of the server.
  double ServerTime() const;

  // Loads a scene and holds incoming messages until it has loaded.
  void LoadLevel(std::string_view scene);
  void SetMessageQueueRunning(bool running) { running_ = running; }
  bool isMessageQueueRunning() const { return running_; }

  // For targets that stay valid until they are removed (or outlive the client).
  void AddCallbackTarget(RoomCallbacks* target) { callbacks_.Add(target); }
  // Reports stop reaching `target` once `owner` is gone (usually the target component itself).
  void AddCallbackTarget(Owner owner, RoomCallbacks* target) { callbacks_.Add(target, std::move(owner)); }
  void RemoveCallbackTarget(RoomCallbacks* target) { callbacks_.Remove(target); }

  // Test settings.
  void SetNetworkConditions(const NetworkConditions& conditions);
  // While lost, the connection is dropped (ClientTimeout) and connecting fails (ExceptionOnConnect).
  void SimulateNetworkLoss(bool lost);
  uint32_t connectionId() const { return conn_; }
  RoomLink& server() { return *server_; }

 private:
  friend class Player;
  friend class Room;
  friend class NetworkView;

  // Operations behind Player, Room and NetworkView.
  bool SetLocalPlayerProperties(const PropertyTable& changes, const PropertyTable& expected);
  bool SetRoomProperties(const PropertyTable& changes, const PropertyTable& expected);
  bool SetRoomState(MessageKind kind, bool value);
  std::vector<Value>* BeginCall();
  bool EndCall(NetworkView& view, std::string_view component, std::string_view method, RpcTarget target,
               int actor);

  Message& Out(MessageKind kind);
  // The App's backend session, which names the connection's user on the server.
  std::shared_ptr<const platform::cloud::SessionLink> Account() const;
  bool Join(std::string_view name, JoinMode mode, const RoomOptions& options);
  bool ResolveCall(const NetworkView& view, RpcTarget& target, int& actor, bool& runHere) const;
  void RunCallHere(NetworkView& view, const Message& call);

  // Frame.
  void Pump();
  void Flush();
  void DispatchInbox();
  void Handle(Message& m);
  void HandleConnected(const Message& m);
  void HandleRoomListEntry(const Message& m);
  void HandleRoomPlayer(const Message& m);
  void HandleJoined(const Message& m);
  void HandleJoinFailed(const Message& m, bool create);
  void HandleLeft();
  void HandleRoomMessage(Message& m);
  void HandlePlayerEntered(const Message& m);
  void HandlePlayerLeft(const Message& m);
  void HandleMasterChanged(const Message& m);
  void HandlePropsChanged(const Message& m);
  void HandleRpc(const Message& m);
  void HandleDestroy(const Message& m);
  void HandleFriendEntry(const Message& m);
  void ApplyPlayerChanges(Player& p, const PropertyTable& changes);
  void ApplyRoomChanges(const PropertyTable& changes);

  // Network objects.
  GameObject* Build(const ViewRegistry::PrefabBuilder& builder, const Message& m);
  void NotifyInstantiated(GameObject& go, const Message& m);
  void CreateRemoteObject(const Message& m);
  void DestroyObjectsOf(int actor);

  // Connection end.
  void CloseConnection(DisconnectCause cause);
  void FinishDisconnect();

  App& app_;
  std::shared_ptr<RoomLink> server_;
  ClientSettings settings_;
  uint64_t networkHook_ = 0, flushHook_ = 0;

  uint32_t conn_ = 0;
  State state_ = State::Disconnected;
  bool inLobby_ = false;
  bool firstMaster_ = false;  // OnConnected is due with the next master report
  bool running_ = true;
  bool dispatching_ = false;
  bool networkLost_ = false;
  bool hasConditions_ = false;
  NetworkConditions conditions_;
  DisconnectCause pendingDisconnect_ = DisconnectCause::None;
  std::string region_;

  std::unique_ptr<Player> local_;
  std::unique_ptr<Room> room_, joining_;
  std::vector<RoomInfo> roomList_, roomListChanges_;
  std::vector<FriendInfo> friends_, friendAnswers_;

  MessageQueue outbox_, inbox_, current_;
  int64_t lastFlushUs_ = -1;
  std::vector<std::unique_ptr<Message>> callScratch_;  // one per nesting level of calls sent from handlers
  size_t callDepth_ = 0;

  ViewRegistry views_;
  CallbackTargets callbacks_;
  Subscription levelLoaded_;
};

}  // namespace platform::rooms
