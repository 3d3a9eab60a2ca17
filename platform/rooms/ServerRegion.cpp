/*
 * Moves connections between lobby and rooms and tells the lobby, and the shared directory when
 * there is one, about each change. Every answer is queued on the connection through Deliver,
 * stamped with the server's clock. A join is checked first against the rooms held here, then
 * against the directory, and only then creates a room. Connections are held as plain pointers and
 * no lock is taken here, so callers must serialize calls and remove a connection before destroying
 * it.
 */
#include "platform/rooms/ServerRegion.h"

#include <algorithm>

#include "platform/rooms/RoomPlacement.h"
#include "platform/rooms/ServerConnection.h"
#include "platform/rooms/ServerRoom.h"

namespace platform::rooms {

// The clock and limits are kept as references, so both must outlive the region; each delivery then
// reads the current time.
ServerRegion::ServerRegion(const double& now, const MessageLimits& limits, RoomPlacement* placement, std::string key)
    : now_(now), limits_(limits), placement_(placement), key_(std::move(key)) {}
ServerRegion::~ServerRegion() = default;

void ServerRegion::AddUser(ServerConnection& conn) {
  conn.serverRegion = this;
  // A second connection with the same user id takes over the index entry, while both still count
  // in members_.
  users_[conn.userId] = &conn;
  ++members_;
  PublishUser(conn, true);
}

void ServerRegion::PublishUser(const ServerConnection& conn, bool online) {
  // Guests' ids are this server's own ("user-<n>"): only signed-in users are found elsewhere.
  if (!placement_ || !conn.account) return;
  auto it = users_.find(conn.userId);
  // Without this check, closing an old connection would report a user offline who has already
  // reconnected.
  if (!online && it != users_.end() && it->second != &conn) return;  // a newer connection of the user stays
  placement_->PublishUser(key_, conn.userId, conn.room ? conn.room->name() : std::string(), online);
}

void ServerRegion::RemoveUser(ServerConnection& conn) {
  // The room goes first because LeaveRoom publishes the user as online; the offline notice has to
  // come after it.
  if (conn.room) LeaveRoom(conn);
  LeaveLobby(conn);
  PublishUser(conn, false);
  auto it = users_.find(conn.userId);
  // The entry may already belong to a newer connection of the same user, which must stay findable.
  if (it != users_.end() && it->second == &conn) users_.erase(it);
  conn.serverRegion = nullptr;
  --members_;
}

// Joining again adds no second lobby entry but sends the whole list afresh, closed by an end
// marker.
void ServerRegion::JoinLobby(ServerConnection& conn) {
  if (!conn.inLobby) lobby_.push_back(&conn);
  conn.inLobby = true;
  conn.Deliver(now_).kind = MessageKind::JoinedLobby;
  for (const auto& [name, room] : rooms_)
    if (room->isVisible()) SendListing(conn, *room, false);
  if (placement_)
    for (const RoomPlacement::Listing& l : placement_->ListElsewhere(key_))
      if (!rooms_.contains(l.name)) SendListing(conn, l, false);
  SendListEnd(conn);
}

void ServerRegion::LeaveLobby(ServerConnection& conn) {
  if (!conn.inLobby) return;
  std::erase(lobby_, &conn);
  conn.inLobby = false;
}

void ServerRegion::Refuse(ServerConnection& conn, MessageKind kind, ErrorCode code, std::string text) {
  Message& m = conn.Deliver(now_);
  m.kind = kind;
  m.code = static_cast<int32_t>(code);
  m.text = text.empty() ? ToString(code) : std::move(text);
}

std::string ServerRegion::Elsewhere(const std::string& name, bool claim) {
  if (!placement_ || name.empty()) return {};
  // A join that may create claims the name; a plain join only looks it up, so it reserves nothing.
  return claim ? placement_->Claim(key_ + name) : placement_->Locate(key_ + name);
}

ServerRoom& ServerRegion::CreateRoom(const Message& op) {
  std::string name = op.name.empty() ? "room-" + std::to_string(++unnamedRooms_) : op.name;
  auto room = std::make_unique<ServerRoom>(name, op, now_, limits_);
  ServerRoom& r = *room;
  rooms_.emplace(std::move(name), std::move(room));
  return r;
}

void ServerRegion::JoinRoom(ServerConnection& conn, const Message& op) {
  const auto mode = static_cast<JoinMode>(op.code);
  auto it = op.name.empty() ? rooms_.end() : rooms_.find(op.name);
  ServerRoom* room = it == rooms_.end() ? nullptr : it->second.get();
  // A non-empty address means another server has the room: Create fails with RoomExists, while
  // Join and JoinOrCreate get the address to go to.
  if (!room) {
    std::string where = Elsewhere(op.name, mode != JoinMode::Join);
    if (!where.empty() && mode == JoinMode::Create) return Refuse(conn, MessageKind::CreateFailed, ErrorCode::RoomExists);
    if (!where.empty()) return Refuse(conn, MessageKind::JoinFailed, ErrorCode::RoomElsewhere, std::move(where));
  }
  if (!room && mode == JoinMode::Join) return Refuse(conn, MessageKind::JoinFailed, ErrorCode::RoomNotFound);
  if (room && mode == JoinMode::Create) return Refuse(conn, MessageKind::CreateFailed, ErrorCode::RoomExists);
  if (room) {
    // Refusals all return before LeaveLobby, so a refused client keeps its place in the lobby.
    if (ErrorCode e = room->CanJoin(); e != ErrorCode::Ok) return Refuse(conn, MessageKind::JoinFailed, e);
  }
  const bool created = room == nullptr;
  if (created) room = &CreateRoom(op);
  // Leaving the lobby before Publish spares the joiner the listing update for its own join.
  LeaveLobby(conn);
  room->Join(conn, op, created);
  if (room->isVisible()) Publish(*room, false);
  PublishUser(conn, true);
}

// Needs conn.room to be set. The pointer is copied first because the room is still used after the
// connection has left it.
void ServerRegion::LeaveRoom(ServerConnection& conn) {
  ServerRoom* room = conn.room;
  room->Leave(conn);
  PublishUser(conn, true);
  // Lobbies must hear of the removal before the erase destroys the room that the listing is read
  // from.
  if (room->isVisible()) Publish(*room, room->empty());
  if (room->empty()) {
    const std::string name = room->name();  // the key must outlive the room it names
    rooms_.erase(name);
    if (placement_) placement_->Release(key_ + name);
  }
}

void ServerRegion::SetRoomOpen(ServerConnection& conn, bool open) {
  if (!conn.room->SetOpen(conn, open)) return;
  if (conn.room->isVisible()) Publish(*conn.room, false);
}

void ServerRegion::SetRoomVisible(ServerConnection& conn, bool visible) {
  ServerRoom& room = *conn.room;
  const bool was = room.isVisible();
  // A refused or unchanged setting is not announced; hiding a room is published as a removal,
  // showing it as a normal entry.
  if (!room.SetVisible(conn, visible) || was == visible) return;
  Publish(room, !visible);
}

void ServerRegion::FindFriends(ServerConnection& conn, const Message& op) {
  // Each requested id gets one entry in request order, even if nobody is found; that entry simply
  // lacks kFlagOnline.
  for (const Value& id : op.args) {
    auto it = users_.find(id.AsText());
    const ServerConnection* friendConn = it == users_.end() ? nullptr : it->second;
    Message& m = conn.Deliver(now_);
    m.kind = MessageKind::FriendEntry;
    m.text = id.AsText();
    if (!friendConn) {
      // A returned value means online elsewhere even when the room name is empty, as for a user in
      // no room.
      if (auto room = placement_ ? placement_->FindElsewhere(key_, id.AsText()) : std::nullopt) {
        m.flags = kFlagOnline;
        m.name = std::move(*room);
      }
      continue;
    }
    m.flags = kFlagOnline;
    if (friendConn->room) m.name = friendConn->room->name();
  }
  conn.Deliver(now_).kind = MessageKind::FriendListEnd;
}

void ServerRegion::Publish(const ServerRoom& room, bool removed) {
  if (placement_)
    placement_->Publish(key_ + room.name(), {room.name(), room.playerCount(), room.maxPlayers(), room.isOpen()}, removed);
  // Each change is a complete update for the client: one entry followed by the end marker.
  for (ServerConnection* c : lobby_) {
    SendListing(*c, room, removed);
    SendListEnd(*c);
  }
}

void ServerRegion::ListedElsewhere(const std::string& name, const RoomPlacement::Listing& room, bool removed) {
  if (rooms_.contains(name)) return;
  RoomPlacement::Listing named = room;
  // The listing is copied so that the given name replaces whatever name it carries.
  named.name = name;
  for (ServerConnection* c : lobby_) {
    SendListing(*c, named, removed);
    SendListEnd(*c);
  }
}

void ServerRegion::SendListing(ServerConnection& to, const ServerRoom& room, bool removed) {
  SendListing(to, {room.name(), room.playerCount(), room.maxPlayers(), room.isOpen()}, removed, room.isVisible());
}

void ServerRegion::SendListing(ServerConnection& to, const RoomPlacement::Listing& room, bool removed, bool visible) {
  Message& m = to.Deliver(now_);
  m.kind = MessageKind::RoomListEntry;
  m.name = room.name;
  m.code = room.players;
  m.target = room.maxPlayers;
  // An open, visible room gives 1 | 2 = 3; an open directory room being removed gives 1 | 2 | 32 =
  // 35, since visible defaults to true there.
  m.flags = (room.open ? kFlagOpen : 0) | (visible ? kFlagVisible : 0) | (removed ? kFlagRemoved : 0);
}

void ServerRegion::SendListEnd(ServerConnection& to) { to.Deliver(now_).kind = MessageKind::RoomListEnd; }

}  // namespace platform::rooms
