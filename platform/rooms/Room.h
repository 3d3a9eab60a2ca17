#pragma once
// The room this client is in, as the server last reported it.

#include <memory>
#include <string>
#include <vector>

#include "platform/rooms/Player.h"
#include "platform/rooms/PropertyTable.h"

namespace platform::rooms {

class RoomClient;

class Room {
 public:
  Room(RoomClient& client, std::string name);

  const std::string& name() const { return name_; }
  int playerCount() const { return static_cast<int>(players_.size()); }
  int maxPlayers() const { return maxPlayers_; }  // 0: no limit
  bool isOpen() const { return open_; }
  bool isVisible() const { return visible_; }
  bool publishUserId() const { return publishUserId_; }
  bool broadcastPropsChangeToAll() const { return broadcastProps_; }
  const PropertyTable& customProperties() const { return props_; }

  // Sends the changes; the server applies them only when every expected key still holds its value
  // (a none value: the key is absent). This copy changes only with the server's report.
  bool SetCustomProperties(const PropertyTable& changes, const PropertyTable& expected = {});
  // A closed room refuses joins; a hidden one leaves the lobby list.
  bool SetIsOpen(bool open);
  bool SetIsVisible(bool visible);

  // Players in actor order, the local player included.
  const std::vector<Player*>& players() const { return players_; }
  Player* GetPlayer(int actorNumber) const;
  int masterClientId() const { return master_; }
  Player* masterClient() const { return GetPlayer(master_); }
  // The player after `p` in actor order, wrapping round (null when `p` is not here).
  Player* NextPlayerAfter(const Player& p) const;

 private:
  friend class RoomClient;

  Player& AddRemote(int actorNumber);
  void Remove(int actorNumber);
  void Insert(Player* p);

  RoomClient* client_;
  std::string name_;
  int maxPlayers_ = 0;
  bool open_ = true, visible_ = true, publishUserId_ = false, broadcastProps_ = true;
  PropertyTable props_;
  int master_ = 0;
  std::vector<Player*> players_;
  std::vector<std::unique_ptr<Player>> remote_;
};

}  // namespace platform::rooms
