#pragma once
// The server's side of one client connection: identity, where the client is, its two message
// queues with simulated delays, and its rate limit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/RoomSettings.h"
#include "platform/rooms/RoomTypes.h"
#include "platform/rooms/TokenBucket.h"

namespace platform::cloud {
class SessionLink;
}

namespace platform::rooms {

class ServerRegion;
class ServerRoom;

class ServerConnection {
 public:
  ServerConnection(uint32_t id, const RoomServerSettings& settings);
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  uint32_t id() const { return id_; }

  // Identity: the backend session of the App that opened the connection (may be null), and what
  // the Connect message set.
  std::shared_ptr<const platform::cloud::SessionLink> account;
  bool connected = false;
  std::string appVersion, region, userId, nickName;

  // Where the client is.
  ServerRegion* serverRegion = nullptr;
  bool inLobby = false;
  ServerRoom* room = nullptr;
  int actor = 0;

  // Dropped by the server; the client still has to read the Disconnected message.
  bool closed = false;

  MessageQueue uplink;    // client -> server, by arrival time
  MessageQueue downlink;  // server -> client, by delivery time
  TokenBucket bucket;

  // Where the connection's id goes when messages come for it (its transport's group), and
  // whether it is there now.
  std::vector<uint32_t>* listing = nullptr;
  bool listed = false;
  void List() {
    if (!listing || listed) return;
    listing->push_back(id_);
    listed = true;
  }

  void set_conditions(const NetworkConditions& c) { conditions_ = c; }
  // Arrival time at the server of a message the client sends at `now`.
  double UplinkDue(double now);
  // A reset message queued for the client, due after the simulated delay.
  Message& Deliver(double now);
  void DeliverCopy(const Message& m, double now);
  void DeliverShared(std::shared_ptr<const Message> m, double now);

 private:
  double Delay();

  uint32_t id_;
  NetworkConditions conditions_;
  Random random_;
  double lastUpDue_ = 0, lastDownDue_ = 0;
};

}  // namespace platform::rooms
