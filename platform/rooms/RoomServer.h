#pragma once
// The embedded room server: holds rooms, actors, properties and buffered objects for every client
// connected to it. Several Apps of one process meet in one server; tests create their own. Clients
// reach it through the transport calls below (thread-safe); everything the server sends waits in the
// connection's queue until that client takes it in its own frame.
//
// The server keeps its own clock (RoomServerSettings::clock): every client reads the same time,
// and no client moves it, so rate limits hold whatever a client reports. A connection's user id is
// the signed-in backend account of the App that opened it. Messages past the MessageLimits and
// messages with numbers that are not finite are dropped (stats().dropped).

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/RoomPlacement.h"
#include "platform/rooms/RoomLink.h"
#include "platform/rooms/RoomSettings.h"
#include "platform/rooms/RoomTypes.h"

namespace platform::cloud {
class SessionLink;
}

namespace platform::rooms {

class ServerConnection;
class ServerRegion;

class RoomServer : public RoomLink {
 public:
  struct Stats {
    uint64_t handled = 0;    // client messages handled
    uint64_t delivered = 0;  // messages handed to clients
    uint64_t dropped = 0;    // client messages past the limits
    size_t connections = 0;
    size_t rooms = 0;
    size_t regions = 0;  // app version and region pairs with someone in them
  };
  static constexpr size_t kMaxRegionNameBytes = 64;  // an app version or a region name

  static std::shared_ptr<RoomServer> Create(RoomServerSettings settings = {});
  // The process-wide server that Apps use unless they are attached to another.
  static std::shared_ptr<RoomServer> Shared();

  explicit RoomServer(RoomServerSettings settings);
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;
  ~RoomServer() override;

  // Transport. A connection id is never 0. `account` is the backend session of the App that
  // connects (null when it has none): its signed-in user is the connection's user id.
  uint32_t Open(std::shared_ptr<const platform::cloud::SessionLink> account = nullptr) override;
  // A transport's own group of connections (never 0): those opened in it are listed when
  // messages come for them, and ReceiveListed reads only those.
  uint32_t AddGroup();
  uint32_t Open(std::shared_ptr<const platform::cloud::SessionLink> account, uint32_t group);
  // The client goes away: it leaves its room at once.
  void Close(uint32_t id) override;
  // Takes every message of `out` (which ends empty). False when the connection is gone.
  bool Send(uint32_t id, MessageQueue& out) override;
  // Reads the server clock and handles the messages that are due.
  void Advance() override;
  // Moves the messages due for the client to `in`. False when the connection is gone.
  bool Receive(uint32_t id, MessageQueue& in) override;
  double Now() const override;

  // One connection's queue in a batch call.
  struct LinkQueue {
    uint32_t conn = 0;
    MessageQueue* queue = nullptr;
  };
  // Send for several connections under one lock (a transport thread's whole pass).
  void SendMany(std::span<const LinkQueue> out);
  // Receive for the connections of `group` listed since the last call, under one lock: `queueOf`
  // names each one's queue (null: none). One whose messages are not due yet stays listed. A
  // message that several receivers share is left in Envelope::shared (read each one through
  // Envelope::message()); Receive copies it into the envelope's own message.
  void ReceiveListed(uint32_t group, const std::function<MessageQueue*(uint32_t conn)>& queueOf);

  // Test settings.
  void SetConditions(uint32_t id, const NetworkConditions& conditions) override;
  // Drops the connection: the client reads Disconnected(cause), the others see it leave.
  void Drop(uint32_t id, DisconnectCause cause) override;

  Stats stats() const;
  const RoomServerSettings& settings() const { return settings_; }

 private:
  struct Due {
    double time;
    uint64_t seq;
    uint32_t conn;
    bool operator>(const Due& o) const { return time != o.time ? time > o.time : seq > o.seq; }
  };

  double ReadClock() const;
  ServerConnection* Find(uint32_t id) const;
  bool SendLocked(uint32_t id, MessageQueue& out);
  bool ReceiveLocked(uint32_t id, MessageQueue& in, bool keepShared);
  void ReceiveFrom(ServerConnection& conn, MessageQueue& in, bool keepShared);
  void Schedule(const ServerConnection& conn, double time);
  void HandleDue();
  bool TakeToken(ServerConnection& conn);
  void Handle(ServerConnection& conn, Message& m);
  void HandleConnect(ServerConnection& conn, const Message& m);
  void HandleRoomOp(ServerConnection& conn, Message& m);
  void HandleLeaveRoom(ServerConnection& conn);
  ServerRegion& RegionFor(const std::string& appVersion, const std::string& region);
  // Takes the connection out of its region, and the region away once it holds no one.
  void LeaveRegion(ServerConnection& conn);
  void DropLocked(ServerConnection& conn, DisconnectCause cause);
  // Another server's listed room `key` changed: the lobbies of its region hear it.
  void ListedElsewhere(const std::string& key, const RoomPlacement::Listing& room, bool removed);

  const RoomServerSettings settings_;
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  mutable std::mutex mutex_;
  double now_ = 0;
  uint64_t seq_ = 0;
  uint32_t nextId_ = 0;
  Stats stats_;
  std::unordered_map<uint32_t, std::unique_ptr<ServerConnection>> connections_;
  std::unordered_map<std::string, std::unique_ptr<ServerRegion>> regions_;
  std::vector<Due> due_;  // min-heap: one entry per connection with waiting messages
  std::deque<std::vector<uint32_t>> listed_;  // by group - 1: connections handed messages
  std::vector<uint32_t> listing_;  // the list ReceiveListed reads
};

}  // namespace platform::rooms
