#pragma once
// One room on the server: its actors and their properties, the room's properties (applied with
// compare-and-set), the master client and the buffered network-created objects.

#include <string>
#include <vector>

#include "platform/rooms/Message.h"
#include "platform/rooms/MessageLimits.h"
#include "platform/rooms/RoomTypes.h"
#include "platform/rooms/SharedMessagePool.h"

namespace platform::rooms {

class ServerConnection;

class ServerRoom {
 public:
  struct Actor {
    int number = 0;
    ServerConnection* conn = nullptr;
    std::string nickName, userId;
    PropertyTable props;
  };

  // `join` is the JoinRoom message that creates the room (its options and initial properties).
  ServerRoom(std::string name, const Message& join, const double& now, const MessageLimits& limits);

  const std::string& name() const { return name_; }
  int playerCount() const { return static_cast<int>(actors_.size()); }
  int maxPlayers() const { return maxPlayers_; }
  bool isOpen() const { return open_; }
  bool isVisible() const { return visible_; }
  bool empty() const { return actors_.empty(); }
  int master() const { return master_; }
  const std::vector<Actor>& actors() const { return actors_; }

  ErrorCode CanJoin() const;
  // Adds the connection as a new actor: the joiner gets the room, the others PlayerEntered.
  void Join(ServerConnection& conn, const Message& join, bool created);
  // Removes the connection's actor; the others get PlayerLeft and, if needed, MasterChanged.
  void Leave(ServerConnection& conn);

  // Operations of an actor in this room. `op` may be restamped in place before it is relayed.
  void SetRoomProps(ServerConnection& sender, Message& op);
  void SetPlayerProps(ServerConnection& sender, Message& op);
  void Rpc(ServerConnection& sender, Message& op);
  void Instantiate(ServerConnection& sender, Message& op);
  void DestroyObject(ServerConnection& sender, Message& op);
  void SetMaster(ServerConnection& sender, int actor);
  // False (and NotAllowed answered) unless `sender` is the master.
  bool SetOpen(ServerConnection& sender, bool open);
  bool SetVisible(ServerConnection& sender, bool visible);

 private:
  Actor* FindActor(int number);
  uint32_t OptionFlags() const;
  void SendSnapshot(ServerConnection& joiner, bool created);
  void FillPlayer(Message& m, const Actor& a, bool showUserId) const;
  void Broadcast(const Message& m, const ServerConnection* except = nullptr);
  void SendTo(int actor, const Message& m);
  void Answer(ServerConnection& to, OperationKind op, ErrorCode code);
  void ChangeMaster(int actor);
  void BroadcastState();
  void RelayChanges(ServerConnection& sender, Message& op, MessageKind kind);
  // True when `held` merged with `changes` still reaches a newcomer within the message limits.
  bool Fits(const PropertyTable& held, const PropertyTable& changes) const;
  // Whether the room keeps `op` for late joiners within the limit of what it buffers.
  bool Buffers(const Message& op) const;
  bool IsMaster(ServerConnection& sender, OperationKind op);

  std::string name_;
  const double& now_;
  const MessageLimits& limits_;
  int maxPlayers_;
  bool open_, visible_, publishUserId_, broadcastProps_;
  PropertyTable props_;
  std::vector<Actor> actors_;  // by actor number
  int master_ = 0;
  int nextActor_ = 1;
  std::vector<Message> buffered_;  // Instantiate messages, in creation order
  Message scratch_;                // reused for broadcasts
  SharedMessagePool relays_;       // what every receiver of a broadcast shares
};

}  // namespace platform::rooms
