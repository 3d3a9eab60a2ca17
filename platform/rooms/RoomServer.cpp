/*
 * Runs the rooms' server inside the process: clients' operations wait in an uplink queue per
 * connection, and replies and reports wait in a downlink queue until the client fetches them. Send
 * stamps and queues messages, Advance moves the clock and handles those due, and Receive hands
 * over the downlink messages whose time has come, so nothing progresses without Advance. A heap of
 * due times picks the connection to serve next, and Handle routes its front message to the
 * connection's region or room. Connections, regions, heap and clock share one mutex; the Locked
 * helpers and the handlers expect it to be held.
 */
#include "platform/rooms/RoomServer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/cloud/SessionLink.h"
#include "platform/rooms/ServerConnection.h"
#include "platform/rooms/ServerRegion.h"
#include "platform/rooms/ServerRoom.h"

namespace platform::rooms {

std::shared_ptr<RoomServer> RoomServer::Create(RoomServerSettings settings) {
  return std::make_shared<RoomServer>(std::move(settings));
}

// Made on first use with default settings and kept by the static pointer until the process ends.
std::shared_ptr<RoomServer> RoomServer::Shared() {
  static const std::shared_ptr<RoomServer> shared = Create();
  return shared;
}

RoomServer::RoomServer(RoomServerSettings settings) : settings_(std::move(settings)) {
  // The callback holds a bare `this` and arrives on the directory's thread, so the destructor has
  // to unhook it before any member goes.
  if (settings_.placement)
    settings_.placement->Watch([this](const std::string& key, const RoomPlacement::Listing& room, bool removed) {
      ListedElsewhere(key, room, removed);
    });
}

RoomServer::~RoomServer() {
  // Done without holding mutex_: a call under way needs that mutex in ListedElsewhere, and waiting
  // for it with the mutex held would deadlock.
  if (settings_.placement) settings_.placement->Watch(nullptr);  // waits for a call under way
  regions_.clear();
  connections_.clear();
}

ServerConnection* RoomServer::Find(uint32_t id) const {
  auto it = connections_.find(id);
  return it == connections_.end() ? nullptr : it->second.get();
}

uint32_t RoomServer::Open(std::shared_ptr<const platform::cloud::SessionLink> account) {
  return Open(std::move(account), 0);
}

// Group numbers start at 1, since 0 means "no group": the first call returns 1, which stands for
// listed_[0].
uint32_t RoomServer::AddGroup() {
  std::lock_guard lock(mutex_);
  listed_.emplace_back();
  return static_cast<uint32_t>(listed_.size());
}

uint32_t RoomServer::Open(std::shared_ptr<const platform::cloud::SessionLink> account, uint32_t group) {
  std::lock_guard lock(mutex_);
  const uint32_t id = ++nextId_;
  auto conn = std::make_unique<ServerConnection>(id, settings_);
  conn->account = std::move(account);
  // An unknown group number is treated like 0: the connection opens without a listing and is read
  // through Receive.
  if (group > 0 && group <= listed_.size()) conn->listing = &listed_[group - 1];
  connections_.emplace(id, std::move(conn));
  return id;
}

void RoomServer::Close(uint32_t id) {
  std::lock_guard lock(mutex_);
  ServerConnection* conn = Find(id);
  if (!conn) return;
  LeaveRegion(*conn);
  connections_.erase(id);
}

bool RoomServer::Send(uint32_t id, MessageQueue& out) {
  std::lock_guard lock(mutex_);
  return SendLocked(id, out);
}

void RoomServer::SendMany(std::span<const LinkQueue> out) {
  std::lock_guard lock(mutex_);
  for (const LinkQueue& q : out) SendLocked(q.conn, *q.queue);
}

// Empties `out` on every path, even when the connection is gone. Refused messages are counted and
// discarded without a sequence number; the others get a due time and a server-wide sequence
// number.
bool RoomServer::SendLocked(uint32_t id, MessageQueue& out) {
  ServerConnection* conn = Find(id);
  if (!conn || conn->closed) {
    out.Clear();
    return false;
  }
  // A connection with waiting messages already has its entry in the heap. Only the step from empty
  // to non-empty adds one, which keeps it to one live entry per connection and its messages in
  // order.
  const bool wasIdle = conn->uplink.empty();
  while (!out.empty()) {
    if (settings_.limits.Refusal(out.front().msg)) {
      ++stats_.dropped;
      out.PopFront();
      continue;
    }
    out.front().due = conn->UplinkDue(now_);
    out.front().seq = ++seq_;
    out.MoveFrontTo(conn->uplink);
  }
  // Checked once the whole batch is in: with a limit of 100, 100 waiting messages pass and 101 end
  // the connection.
  if (conn->uplink.size() > settings_.maxQueuedMessages) {
    DropLocked(*conn, DisconnectCause::MessageLimit);
    return false;
  }
  if (wasIdle && !conn->uplink.empty()) Schedule(*conn, conn->uplink.front().due);
  return true;
}

// Needs a non-empty uplink, as the entry carries the front message's sequence number. std::greater
// turns the standard max-heap into one with the earliest entry in front; HandleDue must pop with
// the same comparison.
void RoomServer::Schedule(const ServerConnection& conn, double time) {
  due_.push_back({time, conn.uplink.front().seq, conn.id()});
  std::push_heap(due_.begin(), due_.end(), std::greater<>());
}

double RoomServer::ReadClock() const {
  if (settings_.clock) return settings_.clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void RoomServer::Advance() {
  const double now = ReadClock();
  std::lock_guard lock(mutex_);
  // The clock never runs backwards: after 5.0 a reading of 4.9 leaves 5.0. An infinite reading is
  // ignored because max would keep it for good.
  if (std::isfinite(now)) now_ = std::max(now_, now);
  HandleDue();
}

void RoomServer::HandleDue() {
  while (!due_.empty() && due_.front().time <= now_) {
    std::pop_heap(due_.begin(), due_.end(), std::greater<>());
    const Due d = due_.back();
    due_.pop_back();
    ServerConnection* conn = Find(d.conn);
    // Entries are not taken out of the heap when a connection closes or is dropped; stale ones are
    // skipped here.
    if (!conn || conn->closed || conn->uplink.empty()) continue;
    if (!TakeToken(*conn)) continue;
    Handle(*conn, conn->uplink.front().msg);
    ++stats_.handled;
    // Dropping a connection clears its uplink, so there would be no front message left to pop.
    if (conn->closed) continue;
    conn->uplink.PopFront();
    if (!conn->uplink.empty()) Schedule(*conn, conn->uplink.front().due);
  }
}

bool RoomServer::TakeToken(ServerConnection& conn) {
  // The retry must lie strictly after now_. At an equal time HandleDue would pop the same entry
  // again within its loop and might never finish.
  if (conn.bucket.TryTake(now_)) return true;
  // Over its rate: the connection's messages wait, in order, for the next token.
  const double later = std::nextafter(now_, std::numeric_limits<double>::infinity());
  Schedule(conn, std::max(conn.bucket.NextTokenTime(now_), later));
  return false;
}

bool RoomServer::Receive(uint32_t id, MessageQueue& in) {
  std::lock_guard lock(mutex_);
  return ReceiveLocked(id, in, false);
}

// Visits just the group's listed connections instead of all of them. Shared messages are passed on
// still shared, where Receive gives its caller a copy.
void RoomServer::ReceiveListed(uint32_t group, const std::function<MessageQueue*(uint32_t conn)>& queueOf) {
  std::lock_guard lock(mutex_);
  if (group == 0 || group > listed_.size()) return;
  // The swap leaves the group's list empty, so connections can be listed again while this one is
  // walked.
  listing_.swap(listed_[group - 1]);
  for (uint32_t id : listing_) {
    ServerConnection* conn = Find(id);
    if (!conn) continue;
    conn->listed = false;
    MessageQueue* in = queueOf(id);
    if (!in) continue;
    ReceiveFrom(*conn, *in, true);
    // Messages not due yet stay behind, so the connection is listed again for a later round.
    if (!conn->downlink.empty()) conn->List();
  }
  listing_.clear();
}

// A dropped connection still counts as present, which lets its Disconnected message through; false
// comes only after Close has erased it.
bool RoomServer::ReceiveLocked(uint32_t id, MessageQueue& in, bool keepShared) {
  ServerConnection* conn = Find(id);
  if (!conn) return false;
  ReceiveFrom(*conn, in, keepShared);
  return true;
}

void RoomServer::ReceiveFrom(ServerConnection& conn, MessageQueue& in, bool keepShared) {
  MessageQueue& down = conn.downlink;
  // Stops at the first message not yet due, even if a later one is, so the order of delivery
  // holds.
  for (; !down.empty() && down.front().due <= now_; ++stats_.delivered) {
    const MessageQueue::Envelope& e = down.front();
    if (e.shared && !keepShared) {
      in.PushCopy(*e.shared, e.due, e.seq);
      down.PopFront();
    } else {
      down.MoveFrontTo(in);
    }
  }
}

double RoomServer::Now() const {
  std::lock_guard lock(mutex_);
  // The time of the last Advance, not a fresh clock reading.
  return now_;
}

void RoomServer::SetConditions(uint32_t id, const NetworkConditions& conditions) {
  std::lock_guard lock(mutex_);
  if (ServerConnection* conn = Find(id)) conn->set_conditions(conditions);
}

void RoomServer::Drop(uint32_t id, DisconnectCause cause) {
  std::lock_guard lock(mutex_);
  if (ServerConnection* conn = Find(id)) DropLocked(*conn, cause);
}

// The region is left first, then both queues are cleared, so Disconnected is the one message the
// client still finds. The connection itself stays until Close; a second drop does nothing, and the
// first cause stands.
void RoomServer::DropLocked(ServerConnection& conn, DisconnectCause cause) {
  if (conn.closed) return;
  LeaveRegion(conn);
  conn.closed = true;
  conn.connected = false;
  conn.uplink.Clear();
  conn.downlink.Clear();
  Message& m = conn.Deliver(now_);
  m.kind = MessageKind::Disconnected;
  m.code = static_cast<int32_t>(cause);
}

void RoomServer::ListedElsewhere(const std::string& key, const RoomPlacement::Listing& room, bool removed) {
  std::lock_guard lock(mutex_);
  // Directory keys start with the region's own key, which is cut off here: "19/eu/world:0" reaches
  // the region "19/eu/" as "world:0".
  for (auto& [name, region] : regions_)
    if (key.starts_with(region->key())) region->ListedElsewhere(key.substr(region->key().size()), room, removed);
}

RoomServer::Stats RoomServer::stats() const {
  std::lock_guard lock(mutex_);
  Stats s = stats_;
  s.connections = connections_.size();
  for (const auto& [key, region] : regions_) s.rooms += region->roomCount();
  s.regions = regions_.size();
  return s;
}

void RoomServer::LeaveRegion(ServerConnection& conn) {
  ServerRegion* region = conn.serverRegion;
  if (!region) return;
  region->RemoveUser(conn);
  // Rebuilds the key RegionFor used, so appVersion and region must not change while the connection
  // is in a region.
  auto it = regions_.find(conn.appVersion + '\n' + conn.region);
  if (it != regions_.end() && it->second.get() == region && region->empty()) regions_.erase(it);
}

// Creates the region on first use. The map key joins the names with a line break, while the prefix
// for the directory uses slashes.
ServerRegion& RoomServer::RegionFor(const std::string& appVersion, const std::string& region) {
  std::unique_ptr<ServerRegion>& r = regions_[appVersion + '\n' + region];
  if (!r)
    r = std::make_unique<ServerRegion>(now_, settings_.limits, settings_.placement.get(),
                                       appVersion + "/" + region + "/");
  return *r;
}

void RoomServer::Handle(ServerConnection& conn, Message& m) {
  // Connect is the one operation accepted before the connection has a region; anything else is
  // ignored until then.
  if (m.kind == MessageKind::Connect) return HandleConnect(conn, m);
  if (!conn.connected) return;
  ServerRegion& region = *conn.serverRegion;
  switch (m.kind) {
    case MessageKind::JoinLobby:
      if (!conn.room) region.JoinLobby(conn);
      break;
    case MessageKind::LeaveLobby:
      region.LeaveLobby(conn);
      conn.Deliver(now_).kind = MessageKind::LeftLobby;
      break;
    case MessageKind::JoinRoom:
      if (conn.room) {
        Message& r = conn.Deliver(now_);
        r.kind = MessageKind::JoinFailed;
        r.code = static_cast<int32_t>(ErrorCode::InvalidOperation);
        r.text = "already in a room";
      } else {
        region.JoinRoom(conn, m);
      }
      break;
    case MessageKind::LeaveRoom:
      if (conn.room) HandleLeaveRoom(conn);
      break;
    case MessageKind::FindFriends: region.FindFriends(conn, m); break;
    default:
      if (conn.room) HandleRoomOp(conn, m);
      break;
  }
}

void RoomServer::HandleConnect(ServerConnection& conn, const Message& m) {
  if (conn.connected) return;
  // The client names its region: the names are bounded, and a region goes with its last user.
  conn.appVersion = m.props.Get("appVersion").AsText().substr(0, kMaxRegionNameBytes);
  conn.region = m.props.Get("region").AsText().substr(0, kMaxRegionNameBytes);
  if (conn.region.empty()) conn.region = settings_.defaultRegion;
  // The signed-in account's id wins, then the claimed one if settings allow it, then one made from
  // the connection id, such as "user-7".
  conn.userId = conn.account ? conn.account->uid() : std::string();
  if (conn.userId.empty() && settings_.trustClaimedUserIds) conn.userId = m.props.Get("userId").AsText();
  if (conn.userId.empty()) conn.userId = "user-" + std::to_string(conn.id());
  conn.nickName = m.props.Get("nickName").AsText();
  conn.connected = true;
  RegionFor(conn.appVersion, conn.region).AddUser(conn);
  Message& r = conn.Deliver(now_);
  r.kind = MessageKind::ConnectedToMaster;
  r.text = conn.userId;
  r.name = conn.region;
}

// Answers in two steps, LeftRoom and then the same ConnectedToMaster reply a connect gets, so the
// client can join again.
void RoomServer::HandleLeaveRoom(ServerConnection& conn) {
  conn.serverRegion->LeaveRoom(conn);
  conn.Deliver(now_).kind = MessageKind::LeftRoom;
  Message& r = conn.Deliver(now_);
  r.kind = MessageKind::ConnectedToMaster;
  r.text = conn.userId;
  r.name = conn.region;
}

// Handle calls this only for a connection that is in a room. Open and visible changes go through
// the region, the rest straight to the room.
void RoomServer::HandleRoomOp(ServerConnection& conn, Message& m) {
  ServerRoom& room = *conn.room;
  switch (m.kind) {
    case MessageKind::SetRoomProps: room.SetRoomProps(conn, m); break;
    case MessageKind::SetPlayerProps: room.SetPlayerProps(conn, m); break;
    case MessageKind::Rpc: room.Rpc(conn, m); break;
    case MessageKind::Instantiate: room.Instantiate(conn, m); break;
    case MessageKind::DestroyObject: room.DestroyObject(conn, m); break;
    case MessageKind::SetMaster: room.SetMaster(conn, m.target); break;
    case MessageKind::SetRoomOpen: conn.serverRegion->SetRoomOpen(conn, m.code != 0); break;
    case MessageKind::SetRoomVisible: conn.serverRegion->SetRoomVisible(conn, m.code != 0); break;
    default: break;  // server-to-client kinds are not operations
  }
}

}  // namespace platform::rooms
