#pragma once
// The rooms, lobby and signed-in users of one app version in one region: clients of different
// versions or regions never meet.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rooms/Message.h"
#include "platform/rooms/MessageLimits.h"
#include "platform/rooms/RoomPlacement.h"
#include "platform/rooms/RoomTypes.h"

namespace platform::rooms {

class ServerConnection;
class ServerRoom;

class ServerRegion {
 public:
  // `placement` (may be null) places rooms across servers under keys that start with `key`.
  ServerRegion(const double& now, const MessageLimits& limits, RoomPlacement* placement = nullptr,
               std::string key = {});
  ServerRegion(const ServerRegion&) = delete;
  ServerRegion& operator=(const ServerRegion&) = delete;
  ~ServerRegion();

  void AddUser(ServerConnection& conn);
  // Takes the connection out of its room, the lobby and the user index.
  void RemoveUser(ServerConnection& conn);

  void JoinLobby(ServerConnection& conn);
  void LeaveLobby(ServerConnection& conn);
  void JoinRoom(ServerConnection& conn, const Message& op);
  void LeaveRoom(ServerConnection& conn);
  // Only the room's master changes its state; anyone else is answered NotAllowed.
  void SetRoomOpen(ServerConnection& conn, bool open);
  void SetRoomVisible(ServerConnection& conn, bool visible);
  void FindFriends(ServerConnection& conn, const Message& op);

  // A room of another server changed: the lobby hears it, unless a room of that name is here.
  void ListedElsewhere(const std::string& name, const RoomPlacement::Listing& room, bool removed);
  // What this region's room keys start with.
  const std::string& key() const { return key_; }

  size_t roomCount() const { return rooms_.size(); }
  bool empty() const { return members_ == 0 && rooms_.empty(); }

 private:
  void Refuse(ServerConnection& conn, MessageKind kind, ErrorCode code, std::string text = {});
  // Where a room that is not here lives; "" when it may be made here (Claim) or is nowhere.
  std::string Elsewhere(const std::string& name, bool claim);
  ServerRoom& CreateRoom(const Message& op);
  void Publish(const ServerRoom& room, bool removed);
  void SendListing(ServerConnection& to, const ServerRoom& room, bool removed);
  void SendListing(ServerConnection& to, const RoomPlacement::Listing& room, bool removed, bool visible = true);
  // Tells the directory where a signed-in user of this region is now.
  void PublishUser(const ServerConnection& conn, bool online);
  void SendListEnd(ServerConnection& to);

  const double& now_;
  const MessageLimits& limits_;
  RoomPlacement* placement_;
  std::string key_;
  std::unordered_map<std::string, std::unique_ptr<ServerRoom>> rooms_;
  std::vector<ServerConnection*> lobby_;
  std::unordered_map<std::string, ServerConnection*> users_;  // the latest connection of a user id
  uint64_t unnamedRooms_ = 0;
  size_t members_ = 0;  // connections in the region
};

}  // namespace platform::rooms
