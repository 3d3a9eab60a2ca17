/*
 * Runs one client's session with the room server, from connecting and joining to remote calls and
 * network objects. Requests check the client's state and queue a message in outbox_, which Flush
 * sends at the end of a frame. Pump, in the network phase, receives replies into inbox_, and
 * Handle turns them into changes of state, room and objects and into callbacks. state_ moves from
 * Disconnected through Connecting, ConnectedToMaster, Joining and Joined to Leaving, then back to
 * ConnectedToMaster. A disconnect closes the connection at once, but the room, its objects and the
 * OnDisconnected report wait for FinishDisconnect.
 */
#include "platform/rooms/RoomClient.h"

#include <algorithm>

#include "platform/cloud/Cloud.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/rooms/NetworkInstantiateTarget.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomServer.h"

namespace platform::rooms {

namespace {

uint32_t OptionFlags(const RoomOptions& o) {
  return (o.isOpen ? kFlagOpen : 0) | (o.isVisible ? kFlagVisible : 0) |
         (o.publishUserId ? kFlagPublishUserId : 0) | (o.broadcastPropsChangeToAll ? kFlagBroadcastProps : 0);
}

// Visits a parent's components before its children's, depth first. The containers are walked live,
// so fn must not add or remove components or children.
template <class Fn>
void ForEachComponent(GameObject& go, Fn&& fn) {
  for (const auto& c : go.components()) fn(*c);
  for (const auto& child : go.children()) ForEachComponent(*child, fn);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------

RoomClient::RoomClient(App& app, std::shared_ptr<RoomLink> server)
    : app_(app), server_(std::move(server)), local_(std::make_unique<Player>(*this, 0, true)) {
  networkHook_ = app_.AddFrameHook(FramePhase::Network, [this] { Pump(); });
  flushHook_ = app_.AddFrameHook(FramePhase::EndOfFrame, [this] { Flush(); });
}

RoomClient::~RoomClient() {
  app_.RemoveFrameHook(networkHook_);
  app_.RemoveFrameHook(flushHook_);
  if (conn_) server_->Close(conn_);
}

RoomClient& RoomClient::Instance() { return Of(App::Current()); }

// Creates the client on first use, linked to the shared server. To use another link, call Attach
// before anything calls Of or Instance.
RoomClient& RoomClient::Of(App& app) {
  if (RoomClient* c = app.services().Get<RoomClient>()) return *c;
  return Attach(app, RoomServer::Shared());
}

RoomClient& RoomClient::Attach(App& app, std::shared_ptr<RoomLink> server) {
  return app.services().Set(std::make_unique<RoomClient>(app, std::move(server)));
}

void RoomClient::SetNickName(std::string nick) { local_->nickName_ = std::move(nick); }

Message& RoomClient::Out(MessageKind kind) {
  Message& m = outbox_.Push(0, 0);
  m.kind = kind;
  return m;
}

// ---- connection --------------------------------------------------------------------------------

bool RoomClient::ConnectUsingSettings() {
  if (state_ != State::Disconnected) return false;
  // Report the last disconnect first, unless reports are being delivered (then the frame does it).
  if (pendingDisconnect_ != DisconnectCause::None && !dispatching_) FinishDisconnect();
  if (state_ != State::Disconnected) return false;  // a report handler connected already
  state_ = State::Connecting;
  // A simulated outage still counts as a started attempt: the call returns true, and
  // ExceptionOnConnect is reported by the next FinishDisconnect.
  if (networkLost_) {
    state_ = State::Disconnected;
    pendingDisconnect_ = DisconnectCause::ExceptionOnConnect;
    return true;
  }
  conn_ = server_->Open(Account());
  if (hasConditions_) server_->SetConditions(conn_, conditions_);
  firstMaster_ = true;
  local_->userId_ = settings_.userId;
  Message& m = Out(MessageKind::Connect);
  m.props.Set("appVersion", settings_.appVersion);
  m.props.Set("userId", settings_.userId);
  m.props.Set("nickName", local_->nickName_);
  m.props.Set("region", settings_.fixedRegion);
  lastFlushUs_ = -1;  // the connect goes out with this frame
  return true;
}

std::shared_ptr<const platform::cloud::SessionLink> RoomClient::Account() const {
  platform::cloud::Cloud* cloud = platform::cloud::Cloud::Of(app_);
  return cloud ? cloud->context()->session() : nullptr;
}

// Does nothing without a connection. Otherwise state_ is Disconnected on return, while
// OnDisconnected comes only when Pump, or a new ConnectUsingSettings, finishes the disconnect.
void RoomClient::Disconnect() {
  if (conn_) CloseConnection(DisconnectCause::DisconnectByClient);
}

// Leaves room_, the objects and the local actor number alone, since this can run inside a handler
// that still uses them. Unsent and undispatched messages are lost; the one being handled lives in
// current_ and survives.
void RoomClient::CloseConnection(DisconnectCause cause) {
  server_->Close(conn_);
  conn_ = 0;
  state_ = State::Disconnected;
  pendingDisconnect_ = cause;
  inbox_.Clear();
  outbox_.Clear();
}

void RoomClient::FinishDisconnect() {
  // The cause is taken and cleared before any callback, so an OnDisconnected handler can call
  // ConnectUsingSettings without finishing the same disconnect twice.
  const DisconnectCause cause = pendingDisconnect_;
  pendingDisconnect_ = DisconnectCause::None;
  inLobby_ = false;
  DestroyObjectsOf(0);
  room_.reset();
  joining_.reset();
  local_->actor_ = 0;
  app_.trace().Emit("room", std::string("disconnected ") + ToString(cause));
  callbacks_.Each([&](RoomCallbacks& t) { t.OnDisconnected(cause); });
}

void RoomClient::SetNetworkConditions(const NetworkConditions& conditions) {
  conditions_ = conditions;
  hasConditions_ = true;
  if (conn_) server_->SetConditions(conn_, conditions);
}

void RoomClient::SimulateNetworkLoss(bool lost) {
  networkLost_ = lost;
  if (lost && conn_) server_->Drop(conn_, DisconnectCause::ClientTimeout);
}

double RoomClient::ServerTime() const { return server_->Now(); }

// ---- lobby and rooms ---------------------------------------------------------------------------

bool RoomClient::JoinLobby() {
  if (state_ != State::ConnectedToMaster) return false;
  Out(MessageKind::JoinLobby);
  return true;
}

bool RoomClient::LeaveLobby() {
  if (!InLobby()) return false;
  Out(MessageKind::LeaveLobby);
  return true;
}

bool RoomClient::JoinRoom(std::string_view name) { return Join(name, JoinMode::Join, {}); }

bool RoomClient::CreateRoom(std::string_view name, const RoomOptions& options) {
  return Join(name, JoinMode::Create, options);
}

bool RoomClient::JoinOrCreateRoom(std::string_view name, const RoomOptions& options) {
  return Join(name, JoinMode::JoinOrCreate, options);
}

// Shared path of the three join calls. state_ becomes Joining at once, so a second join is refused
// until the server answers. An empty name is accepted only for Create.
bool RoomClient::Join(std::string_view name, JoinMode mode, const RoomOptions& options) {
  if (state_ != State::ConnectedToMaster) return false;
  if (name.empty() && mode != JoinMode::Create) return false;
  state_ = State::Joining;
  Message& m = Out(MessageKind::JoinRoom);
  m.name = name;
  // The message's general fields are reused: code carries the mode, target the player limit, text
  // the nickname, props the player's properties and extra the room's.
  m.code = static_cast<int32_t>(mode);
  m.target = options.maxPlayers;
  m.flags = OptionFlags(options);
  m.text = local_->nickName_;
  m.props = local_->props_;
  m.extra = options.customRoomProperties;
  return true;
}

bool RoomClient::LeaveRoom() {
  if (state_ != State::Joined) return false;
  state_ = State::Leaving;
  Out(MessageKind::LeaveRoom);
  return true;
}

Player* RoomClient::MasterClient() const {
  const Room* room = CurrentRoom();
  return room ? room->masterClient() : nullptr;
}

bool RoomClient::SetMasterClient(const Player& player) {
  if (!CurrentRoom() || !IsMasterClient()) return false;
  Out(MessageKind::SetMaster).target = player.actorNumber();
  return true;
}

bool RoomClient::FindFriends(const std::vector<std::string>& userIds) {
  if (!IsConnected()) return false;
  Message& m = Out(MessageKind::FindFriends);
  for (const std::string& id : userIds) m.args.emplace_back(id);
  return true;
}

bool RoomClient::SetLocalPlayerProperties(const PropertyTable& changes, const PropertyTable& expected) {
  // Outside a room this client decides alone, so the expected values are checked against its own
  // copy.
  if (state_ != State::Joined) {
    if (!local_->props_.Matches(expected)) return false;
    local_->props_.Merge(changes);  // travels with the next join
    return true;
  }
  Message& m = Out(MessageKind::SetPlayerProps);
  m.props = changes;
  m.extra = expected;
  // With property broadcast off and nothing expected, the change is applied here right away. With
  // expected values the outcome is the server's to decide, so the local copy stays as it is.
  if (!room_->broadcastProps_ && expected.empty()) ApplyPlayerChanges(*local_, changes);
  return true;
}

bool RoomClient::SetRoomProperties(const PropertyTable& changes, const PropertyTable& expected) {
  if (state_ != State::Joined) return false;
  Message& m = Out(MessageKind::SetRoomProps);
  m.props = changes;
  m.extra = expected;
  if (!room_->broadcastProps_ && expected.empty()) ApplyRoomChanges(changes);
  return true;
}

bool RoomClient::SetRoomState(MessageKind kind, bool value) {
  if (state_ != State::Joined) return false;
  Out(kind).code = value ? 1 : 0;
  return true;
}

// ---- remote calls ------------------------------------------------------------------------------

std::vector<Value>* RoomClient::BeginCall() {
  // Null makes NetworkView::Send give up before storing an argument. A call that does get a buffer
  // must be closed by EndCall, which gives the slot back.
  if (state_ != State::Joined) return nullptr;
  // One scratch message per nesting level, because a handler run by EndCall may send a call of its
  // own. With one call running, callDepth_ is 1 and the inner call takes callScratch_[1]. Held by
  // pointer, the messages stay put when the vector grows.
  if (callDepth_ == callScratch_.size()) callScratch_.push_back(std::make_unique<Message>());
  Message& m = *callScratch_[callDepth_++];
  m.Reset();
  return &m.args;
}

bool RoomClient::EndCall(NetworkView& view, std::string_view component, std::string_view method,
                         RpcTarget target, int actor) {
  Message& m = *callScratch_[callDepth_ - 1];
  bool runHere = false;
  // target and actor are this method's own copies, which ResolveCall may rewrite, so the message
  // carries the resolved target rather than Owner.
  const bool send = ResolveCall(view, target, actor, runHere);
  if (send) {
    m.kind = MessageKind::Rpc;
    m.viewId = view.viewId();
    m.name = component;
    m.text = method;
    m.code = static_cast<int32_t>(target);
    m.target = actor;
    outbox_.PushCopy(m, 0, 0);
  }
  if (runHere) {
    m.name = component;
    m.text = method;
    RunCallHere(view, m);
  }
  // Released only after the handlers ran, since they read their arguments from this slot.
  --callDepth_;
  return true;
}

// Decides where a call goes: `runHere` when this client is a receiver, true when it must be sent.
bool RoomClient::ResolveCall(const NetworkView& view, RpcTarget& target, int& actor, bool& runHere) const {
  const int self = local_->actor_;
  // Owner is turned into a concrete receiver first: the master client for a scene object, else the
  // owning actor.
  if (target == RpcTarget::Owner) {
    if (view.isSceneView()) {
      target = RpcTarget::MasterClient;
    } else {
      target = RpcTarget::Player;
      actor = view.ownerActor();
    }
  }
  switch (target) {
    case RpcTarget::All: runHere = true; return true;
    case RpcTarget::Others: return true;
    // A call to a single receiver is either run here or sent, never both. If this client is actor
    // 2, a call to player 2 runs here and one to player 3 is sent.
    case RpcTarget::MasterClient: runHere = IsMasterClient(); return !runHere;
    case RpcTarget::Player:
    case RpcTarget::Owner: runHere = actor == self; return !runHere;
  }
  return false;
}

void RoomClient::RunCallHere(NetworkView& view, const Message& call) {
  RemoteCall rc{local_->actor_, local_.get(), &view, ServerTime(), &call.args};
  if (!view.Dispatch(rc, call.name, call.text))
    Log::Warning("no handler for " + call.name + "." + call.text + " on view " + std::to_string(view.viewId()));
}

// ---- network objects ---------------------------------------------------------------------------

void RoomClient::RegisterPrefab(std::string name, ViewRegistry::PrefabBuilder builder) {
  views_.RegisterPrefab(std::move(name), std::move(builder));
}

GameObject* RoomClient::Instantiate(std::string_view prefab, Vector3 position, std::vector<Value> data) {
  const ViewRegistry::PrefabBuilder* builder = views_.FindPrefab(prefab);
  // Zero stands for no id, so being outside a joined room, an unknown prefab and a zero from
  // NextViewId all end in the error below.
  const int viewId = state_ == State::Joined && builder ? views_.NextViewId(local_->actor_) : 0;
  if (!viewId) {
    Log::Error("cannot create network object " + std::string(prefab));
    return nullptr;
  }
  Message m;
  m.kind = MessageKind::Instantiate;
  m.viewId = viewId;
  m.name = prefab;
  m.position = position;
  m.args = std::move(data);
  m.actor = local_->actor_;
  m.time = ServerTime();
  outbox_.PushCopy(m, 0, 0);  // ahead of any call the new object sends
  GameObject* go = Build(*builder, m);
  if (go) NotifyInstantiated(*go, m);
  return go;
}

// Builds the local copy of a network object, for its creator and for receivers alike. Owner,
// prefab name, id and position are set before EndBuild, so the build ends with a complete
// identity. EndBuild also runs when the builder returns null, to match BeginBuild.
GameObject* RoomClient::Build(const ViewRegistry::PrefabBuilder& builder, const Message& m) {
  App::Scope scope(app_);
  app_.BeginBuild();
  GameObject* go = builder();
  if (go) {
    auto* view = go->GetComponent<NetworkView>();
    if (!view) view = go->AddComponent<NetworkView>();
    view->networkCreated_ = true;
    view->ownerActor_ = m.actor;
    view->prefab_ = m.name;
    view->SetViewId(m.viewId);
    go->transform().set_position(m.position);
  }
  app_.EndBuild();
  return go;
}

// Targets are collected first and called afterwards, so a handler may add components or children
// without disturbing the walk. info points to m's args, so a target must not keep that pointer
// after the call.
void RoomClient::NotifyInstantiated(GameObject& go, const Message& m) {
  InstantiateInfo info{m.actor, room_ ? room_->GetPlayer(m.actor) : nullptr, go.GetComponent<NetworkView>(), m.time,
                       &m.args};
  std::vector<NetworkInstantiateTarget*> targets;
  ForEachComponent(go, [&](Component& c) {
    if (auto* t = dynamic_cast<NetworkInstantiateTarget*>(&c)) targets.push_back(t);
  });
  for (NetworkInstantiateTarget* t : targets) t->OnNetworkInstantiate(info);
}

void RoomClient::CreateRemoteObject(const Message& m) {
  // An id already in use is left alone, so a repeated Instantiate message makes no second object.
  if (views_.Find(m.viewId)) return;
  const ViewRegistry::PrefabBuilder* builder = views_.FindPrefab(m.name);
  if (!builder) {
    Log::Error("no prefab " + m.name + " for network object " + std::to_string(m.viewId));
    return;
  }
  if (GameObject* go = Build(*builder, m)) NotifyInstantiated(*go, m);
}

// Only this client's own network-created objects qualify, and only in a room; scene objects and
// those of other players give false.
bool RoomClient::Destroy(GameObject* go) {
  NetworkView* view = go ? go->GetComponent<NetworkView>() : nullptr;
  if (!view || !view->networkCreated() || view->ownerActor() != local_->actor_ || !InRoom()) return false;
  Out(MessageKind::DestroyObject).viewId = view->viewId();
  app_.Destroy(go);
  return true;
}

void RoomClient::DestroyObjectsOf(int actor) {
  for (NetworkView* v : views_.CreatedBy(actor)) app_.Destroy(v->gameObject());
}

// ---- level loading -----------------------------------------------------------------------------

void RoomClient::LoadLevel(std::string_view scene) {
  if (!app_.scenes().Has(scene)) {
    Log::Error("cannot load level " + std::string(scene) + ": no such scene");  // never hold for good
    return;
  }
  // Holds incoming messages in the inbox until the scene is there, so calls don't reach for views
  // that are not loaded yet. Pump still receives meanwhile.
  running_ = false;
  // Subscribed before LoadScene, so a load that completes at once is not missed. Loads of other
  // scenes are ignored by name.
  levelLoaded_ = app_.scenes().sceneLoaded.Subscribe([this, name = std::string(scene)](Scene& s, LoadSceneMode) {
    if (s.name() != name) return;
    running_ = true;
    levelLoaded_.Reset();
  });
  app_.scenes().LoadScene(scene);
}

// ---- frame -------------------------------------------------------------------------------------

void RoomClient::Pump() {
  server_->Advance();
  if (conn_) server_->Receive(conn_, inbox_);
  DispatchInbox();
  // A Disconnected message handled above is finished in the same frame, but only after the loop,
  // when no message handler is using the room any more.
  if (pendingDisconnect_ != DisconnectCause::None) FinishDisconnect();
}

void RoomClient::Flush() {
  if (!conn_ || outbox_.empty()) return;
  const int64_t now = app_.clock().unscaledTimeUs();
  // A sendRate of 20 gives 50000 us: after a flush at 1000000, the next goes out at 1050000 or
  // later, and messages gather in outbox_ until then. A rate of zero or less sets no interval.
  const int64_t interval = settings_.sendRate > 0 ? 1000000 / settings_.sendRate : 0;
  if (lastFlushUs_ >= 0 && now - lastFlushUs_ < interval) return;
  lastFlushUs_ = now;
  server_->Send(conn_, outbox_);
}

void RoomClient::DispatchInbox() {
  const uint32_t session = conn_;
  dispatching_ = true;
  // The conditions are checked again for each message, since a handler may start a level load,
  // which holds the rest, or disconnect and reconnect, which makes conn_ differ from the session
  // this loop began with.
  while (running_ && conn_ == session && !inbox_.empty()) {
    inbox_.MoveFrontTo(current_);  // handlers may touch the inbox
    Handle(current_.front().msg);
    current_.PopFront();
  }
  dispatching_ = false;
}

// Kinds not listed here go to HandleRoomMessage, which accepts them only in a joined room. Rooms
// and friends come as single entries and are reported together by their closing End message.
void RoomClient::Handle(Message& m) {
  switch (m.kind) {
    case MessageKind::ConnectedToMaster: return HandleConnected(m);
    case MessageKind::JoinedLobby:
      inLobby_ = true;
      return callbacks_.Each([](RoomCallbacks& t) { t.OnJoinedLobby(); });
    case MessageKind::LeftLobby:
      inLobby_ = false;
      return callbacks_.Each([](RoomCallbacks& t) { t.OnLeftLobby(); });
    case MessageKind::RoomListEntry: return HandleRoomListEntry(m);
    case MessageKind::RoomListEnd:
      callbacks_.Each([&](RoomCallbacks& t) { t.OnRoomListUpdate(roomListChanges_); });
      return roomListChanges_.clear();
    case MessageKind::RoomPlayer: return HandleRoomPlayer(m);
    case MessageKind::JoinedRoom: return HandleJoined(m);
    case MessageKind::JoinFailed: return HandleJoinFailed(m, false);
    case MessageKind::CreateFailed: return HandleJoinFailed(m, true);
    case MessageKind::LeftRoom: return HandleLeft();
    case MessageKind::OperationResult: {
      const OperationResponse r{static_cast<OperationKind>(m.target), static_cast<ErrorCode>(m.code), m.text};
      return callbacks_.Each([&](RoomCallbacks& t) { t.OnOperationResponse(r); });
    }
    case MessageKind::FriendEntry: return HandleFriendEntry(m);
    case MessageKind::FriendListEnd:
      friends_.swap(friendAnswers_);
      friendAnswers_.clear();
      return callbacks_.Each([&](RoomCallbacks& t) { t.OnFriendListUpdate(friends_); });
    case MessageKind::Disconnected: return CloseConnection(static_cast<DisconnectCause>(m.code));
    default: return HandleRoomMessage(m);
  }
}

void RoomClient::HandleConnected(const Message& m) {
  if (state_ != State::Connecting && state_ != State::Leaving) return;
  state_ = State::ConnectedToMaster;
  inLobby_ = false;
  local_->userId_ = m.text;
  region_ = m.name;
  // The flag is cleared before the handlers run, so OnConnected is not repeated when the client
  // returns from a room.
  if (std::exchange(firstMaster_, false)) callbacks_.Each([](RoomCallbacks& t) { t.OnConnected(); });
  callbacks_.Each([](RoomCallbacks& t) { t.OnConnectedToMaster(); });
}

void RoomClient::HandleRoomListEntry(const Message& m) {
  RoomInfo info{m.name, m.code, m.target, (m.flags & kFlagOpen) != 0, (m.flags & kFlagVisible) != 0,
                (m.flags & kFlagRemoved) != 0};
  auto it = std::find_if(roomList_.begin(), roomList_.end(), [&](const RoomInfo& r) { return r.name == m.name; });
  if (info.removedFromList) {
    if (it != roomList_.end()) roomList_.erase(it);
  } else if (it != roomList_.end()) {
    *it = info;
  } else {
    roomList_.push_back(info);
  }
  roomListChanges_.push_back(std::move(info));
}

// Players arrive before JoinedRoom, so they gather in joining_, a room without a name until
// HandleJoined completes it.
void RoomClient::HandleRoomPlayer(const Message& m) {
  if (state_ != State::Joining) return;
  if (!joining_) joining_ = std::make_unique<Room>(*this, std::string());
  Player& p = joining_->AddRemote(m.actor);
  p.nickName_ = m.name;
  p.userId_ = m.text;
  p.props_ = m.props;
}

void RoomClient::HandleJoined(const Message& m) {
  if (state_ != State::Joining) return;
  std::unique_ptr<Room> room = joining_ ? std::move(joining_) : std::make_unique<Room>(*this, std::string());
  room->name_ = m.name;
  room->maxPlayers_ = m.code;
  room->open_ = m.flags & kFlagOpen;
  room->visible_ = m.flags & kFlagVisible;
  room->publishUserId_ = m.flags & kFlagPublishUserId;
  room->broadcastProps_ = m.flags & kFlagBroadcastProps;
  room->props_ = m.props;
  room->master_ = m.target;
  // The roster may list this client as an ordinary remote player. Its properties are taken over
  // first, then Remove destroys that entry and the client's own Player takes the place. actor_ is
  // set before Insert, which sorts by it.
  if (Player* self = room->GetPlayer(m.actor)) local_->props_ = self->props_;
  room->Remove(m.actor);
  local_->actor_ = m.actor;
  room->Insert(local_.get());
  // Room, state and lobby flag are complete before the callbacks, so handlers can already send
  // calls.
  room_ = std::move(room);
  state_ = State::Joined;
  inLobby_ = false;
  app_.trace().Emit("room", "joined " + room_->name_);
  for (const Player* p : room_->players())
    if (!p->IsLocal()) app_.trace().Emit("room", "player present " + p->userId());
  if (m.flags & kFlagCreated) callbacks_.Each([](RoomCallbacks& t) { t.OnCreatedRoom(); });
  callbacks_.Each([](RoomCallbacks& t) { t.OnJoinedRoom(); });
}

// A failed join leaves the client connected to the master and free to try again; players gathered
// so far are dropped.
void RoomClient::HandleJoinFailed(const Message& m, bool create) {
  if (state_ != State::Joining) return;
  state_ = State::ConnectedToMaster;
  joining_.reset();
  app_.trace().Emit("room", "failed " + std::to_string(m.code) + " " + m.text);
  callbacks_.Each([&](RoomCallbacks& t) {
    if (create)
      t.OnCreateRoomFailed(m.code, m.text);
    else
      t.OnJoinRoomFailed(m.code, m.text);
  });
}

void RoomClient::HandleLeft() {
  if (!room_) return;
  app_.trace().Emit("room", "left " + room_->name_);
  // Handlers still see the room and the local actor number; both are reset right after.
  callbacks_.Each([](RoomCallbacks& t) { t.OnLeftRoom(); });
  DestroyObjectsOf(0);
  room_.reset();
  local_->actor_ = 0;
}

void RoomClient::HandleRoomMessage(Message& m) {
  if (state_ != State::Joined) return;  // late messages of a room being left
  switch (m.kind) {
    case MessageKind::PlayerEntered: return HandlePlayerEntered(m);
    case MessageKind::PlayerLeft: return HandlePlayerLeft(m);
    case MessageKind::MasterChanged: return HandleMasterChanged(m);
    case MessageKind::RoomPropsChanged:
    case MessageKind::PlayerPropsChanged: return HandlePropsChanged(m);
    case MessageKind::RoomStateChanged:
      room_->open_ = m.flags & kFlagOpen;
      room_->visible_ = m.flags & kFlagVisible;
      return;
    case MessageKind::Rpc: return HandleRpc(m);
    case MessageKind::Instantiate: return CreateRemoteObject(m);
    case MessageKind::DestroyObject: return HandleDestroy(m);
    default: return;
  }
}

void RoomClient::HandlePlayerEntered(const Message& m) {
  if (room_->GetPlayer(m.actor)) return;
  Player& p = room_->AddRemote(m.actor);
  p.nickName_ = m.name;
  p.userId_ = m.text;
  p.props_ = m.props;
  app_.trace().Emit("room", "player entered " + p.userId_);
  callbacks_.Each([&](RoomCallbacks& t) { t.OnPlayerEnteredRoom(p); });
}

// Removal comes last, because it destroys the Player that the callbacks refer to. The local player
// is skipped, as its own leaving goes through HandleLeft.
void RoomClient::HandlePlayerLeft(const Message& m) {
  Player* p = room_->GetPlayer(m.actor);
  if (!p || p->IsLocal()) return;
  callbacks_.Each([&](RoomCallbacks& t) { t.OnPlayerLeftRoom(*p); });
  DestroyObjectsOf(m.actor);
  if (room_) room_->Remove(m.actor);
}

void RoomClient::HandleMasterChanged(const Message& m) {
  room_->master_ = m.target;
  if (Player* p = room_->masterClient()) callbacks_.Each([&](RoomCallbacks& t) { t.OnMasterClientSwitched(*p); });
}

void RoomClient::HandlePropsChanged(const Message& m) {
  if (m.kind == MessageKind::RoomPropsChanged) return ApplyRoomChanges(m.props);
  if (Player* p = room_->GetPlayer(m.actor)) ApplyPlayerChanges(*p, m.props);
}

// SetRoomProperties also calls this when it applies a change at once; the callbacks then run
// inside that call instead of during Pump.
void RoomClient::ApplyRoomChanges(const PropertyTable& changes) {
  room_->props_.Merge(changes);
  callbacks_.Each([&](RoomCallbacks& t) { t.OnRoomPropertiesUpdate(changes); });
}

void RoomClient::ApplyPlayerChanges(Player& p, const PropertyTable& changes) {
  p.props_.Merge(changes);
  callbacks_.Each([&](RoomCallbacks& t) { t.OnPlayerPropertiesUpdate(p, changes); });
}

void RoomClient::HandleRpc(const Message& m) {
  NetworkView* view = views_.Find(m.viewId);
  if (!view) {
    Log::Warning("remote call " + m.name + "." + m.text + " for unknown view " + std::to_string(m.viewId));
    return;
  }
  RemoteCall call{m.actor, room_->GetPlayer(m.actor), view, m.time, &m.args};
  if (!view->Dispatch(call, m.name, m.text))
    Log::Warning("no handler for " + m.name + "." + m.text + " on view " + std::to_string(m.viewId));
}

void RoomClient::HandleDestroy(const Message& m) {
  NetworkView* view = views_.Find(m.viewId);
  // Obeyed only when the sending actor owns the object and it was network-created; scene objects
  // stay.
  if (view && view->networkCreated() && view->ownerActor() == m.actor) app_.Destroy(view->gameObject());
}

void RoomClient::HandleFriendEntry(const Message& m) {
  friendAnswers_.push_back({m.text, (m.flags & kFlagOnline) != 0, m.name});
}

}  // namespace platform::rooms
