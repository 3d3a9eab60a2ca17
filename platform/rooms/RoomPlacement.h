#pragma once
// Where a room lives when several servers share a room directory: a room is made on the server
// that claims it, and a join that reaches another server is told that server's room address.
// The lists a client sees (the lobby's rooms, where its friends are) take in the other servers'
// rooms and users from what the directory last heard of them.
// Called under the room server's lock: Publish and the lists never wait on the directory's store.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::rooms {

class RoomPlacement {
 public:
  struct Listing {
    std::string name;  // the room's name within its region
    int players = 0, maxPlayers = 0;
    bool open = true;
  };

  virtual ~RoomPlacement() = default;
  // Before a room `key` is made here: "" when this server now holds it, else the room address
  // ("host:port") of the live server that does.
  virtual std::string Claim(const std::string& key) = 0;
  // Hears each change to another server's listed room `key` as it is announced (on the
  // directory's own thread, holding none of its locks); null stops it. The room server sets it.
  using Watcher = std::function<void(const std::string& key, const Listing& room, bool removed)>;
  virtual void Watch(Watcher watcher) { (void)watcher; }
  // The room address of the server holding `key`; "" when no live server does.
  virtual std::string Locate(const std::string& key) = 0;
  // The room `key` of this server closed.
  virtual void Release(const std::string& key) = 0;

  // The visible room `key` of this server changed (players, open), or left the lists (`removed`:
  // it closed or hid).
  virtual void Publish(const std::string& key, const Listing& room, bool removed) {
    (void)key, (void)room, (void)removed;
  }
  // Signed-in user `uid` of `region` is here, in room `room` ("" = none), or went (`online` false).
  virtual void PublishUser(const std::string& region, const std::string& uid, const std::string& room, bool online) {
    (void)region, (void)uid, (void)room, (void)online;
  }
  // The visible rooms other live servers hold under `region` (keys that start with it).
  virtual std::vector<Listing> ListElsewhere(const std::string& region) {
    (void)region;
    return {};
  }
  // The room user `uid` of `region` is in on another live server ("" = none); nothing when the
  // user is on none.
  virtual std::optional<std::string> FindElsewhere(const std::string& region, const std::string& uid) {
    (void)region, (void)uid;
    return std::nullopt;
  }
};

}  // namespace platform::rooms
