#pragma once
// A player as this client knows it: the local player always, the others while they share a room.

#include <string>

#include "platform/rooms/PropertyTable.h"

namespace platform::rooms {

class RoomClient;

class Player {
 public:
  Player(RoomClient& client, int actorNumber, bool isLocal);

  int actorNumber() const { return actor_; }  // 0 outside a room
  const std::string& nickName() const { return nickName_; }
  // Empty for other players unless the room publishes user ids.
  const std::string& userId() const { return userId_; }
  const PropertyTable& customProperties() const { return props_; }
  bool IsLocal() const { return isLocal_; }
  bool IsMasterClient() const;

  // Local player only. Outside a room the changes merge at once and travel with the next join; in
  // a room they are applied on the server only when every expected key holds its value (none =
  // absent), and this copy changes with the server's report.
  bool SetCustomProperties(const PropertyTable& changes, const PropertyTable& expected = {});
  // The player after this one in actor order, wrapping round; null outside a room.
  Player* GetNext() const;

 private:
  friend class RoomClient;

  RoomClient* client_;
  int actor_;
  bool isLocal_;
  std::string nickName_, userId_;
  PropertyTable props_;
};

}  // namespace platform::rooms
